/*
 * Takes one card through levelling, skill upgrades, a limit break and stacking against a running
 * test server, and checks at each stage which requests are refused and what the accepted ones
 * cost. Small master tables are loaded first, so that the caps and prices can be worked out by
 * hand. The stages run in a fixed order on one account: each starts from the level, break count,
 * stacks and stocks that the one before left, with stocks reset by control commands in between.
 * Refused requests are compared against a snapshot of the player's state.
 */
#include "game/masters/cards/card_master.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

using Amounts = Map<int, int>;

/// Card 151 stacks with the common stock, 152 does not; 161 is another player's. Each of them levels to 2, and to 3
/// after its one limit break, and stacks twice.
void LoadGrowthMasters() {
  // The array lengths set the caps: two MaxLevels give a cap of 2 unbroken and 3 broken, one
  // LimitBreakBonuses entry allows one break, and two CardStackBonuses entries allow two stacks.
  RarityMaster::Table().LoadJson(R"([{"Id": 1, "Value": 1000, "MaxLevels": [20], "MaxLevelParameterRates": [1]},
    {"Id": 4, "Value": 4000, "MaxLevels": [2, 3], "MaxLevelParameterRates": [1, 1], "LimitBreakBonuses": [10],
     "CardStackBonuses": [100, 100], "SealAmount": 250}])");
  PassiveSkillMaster::Table().LoadJson(R"([{"Id": 0}])");
  for (const int id : {151, 152, 161}) CardMaster::Get(id)->RarityCache = nullptr;  // to read the rarity above
  CardMaster::Get(151)->CanUseCommonCardStackStock = true;
  // Stock 204 names neither rarity nor character, while 205 is tied to rarity 1 and 206 to
  // character 16, so that a break can be offered crystals that do not suit the card. One stack
  // takes three of stock 50.
  StockMaster::Table().LoadJson(R"([{"Id": 1, "MaxAmount": 40000}, {"Id": 2}, {"Id": 4, "MaxAmount": 40000},
    {"Id": 201, "Category": "Exp", "Exp": 100, "MaxAmount": 999},
    {"Id": 203, "Category": "SkillExp", "Exp": 10, "MaxAmount": 999},
    {"Id": 204, "Category": "LimitBreak", "Exp": 1, "MaxAmount": 999},
    {"Id": 205, "Category": "LimitBreak", "Exp": 1, "Rarity": 1, "MaxAmount": 999},
    {"Id": 206, "Category": "LimitBreak", "Exp": 1, "BuffCharacterId": 16, "MaxAmount": 999},
    {"Id": 50, "Category": "CardStack", "Rarity": 4, "ConsumeAmount": 3, "MaxAmount": 999}])");
  // With 100 points to a practice record, one record reaches level 2 and two more reach the 300 of
  // level 3.
  CardExpMaster::Table().LoadJson(
      R"([{"Level": 1, "TotalExp": 0}, {"Level": 2, "TotalExp": 100}, {"Level": 3, "TotalExp": 300}])");
  SkillExpMaster::Table().LoadJson(R"([{"Level": 1, "RarityId": 4, "TotalExp": 0},
    {"Level": 2, "RarityId": 4, "TotalExp": 10}, {"Level": 1, "RarityId": 1, "TotalExp": 0}])");
  // The break takes five crystals' worth and 1000 coins; each stack takes 100 coins.
  LimitBreakItemMaster::Table().LoadJson(R"([
    {"Id": 1, "RarityPrimaryKey": 4, "LimitBreakCount": 1, "StockPrimaryKey": 204, "Amount": 5},
    {"Id": 2, "RarityPrimaryKey": 4, "LimitBreakCount": 1, "StockPrimaryKey": 4, "Amount": 1000}])");
  CardStackItemMaster::Table().LoadJson(R"([{"Id": 1, "RarityId": 4, "StockPrimaryKey": 4, "Amount": 100}])");
}

TEST_F(HandlerTest, ACardGrowsOnlyWithinItsCapsWithTheItemsItTakesAndThatThePlayerHolds) {
  const std::int64_t me = _phone->User()->Profile->Id;
  const auto other = New<Phone>();
  other->SignUp();
  LoadGrowthMasters();
  // Card 161 has to be held by somebody, so that its refusals below are about whose card it is and
  // not about a card that nobody owns.
  ResultOf(other->Open<ITrialService>().BuyAsync(Reward::Create(RewardCategory::Card, 161, 1), 0));
  // Sets the amount held rather than adding to it: coins go from 1300 to 999 and then to 1200
  // below, and a break costing 1000 leaves 200.
  const auto hold = [&](int stock, int amount) {
    SendControlCommand(Config::SourcePath(), Format("as {0} stock {1} {2}", me, stock, amount));
  };
  for (const int card : {151, 152}) ResultOf(Buy(RewardCategory::Card, card, 1));
  for (const auto& [stock, amount] : Amounts{{201, 2}, {203, 1}, {204, 9}, {205, 1}, {206, 1}, {50, 3}, {4, 1300}})
    hold(stock, amount);

  const auto cards = [&] { return _phone->Open<ICardService>(); };
  const auto level = [&](int card, Amounts items) { return cards().UpgradeCardAsync(card, items); };
  const auto skill = [&](int card, Amounts items) { return cards().UpgradeSkillAsync(card, items); };
  const auto lift = [&](int card, Amounts items) { return cards().LimitBreakAsync(card, items); };
  const auto stack = [&](int card, Amounts items) { return cards().StackAsync(card, items); };
  // A refusal leaves the card, the items, the duplicates and the profile's card as they were.
  const auto state = [&] {
    // Fetches the user anew on each call, so that a comparison sees what the server holds now.
    const Ref<UserResponse> user = _phone->User();
    const Ref<Card> card = user->Cards()[151];
    return std::tuple(card->Level->Exp, card->SkillLevel->Exp, card->LimitBreakCount, card->StackCount,
                      card->IllustType, user->Stocks(), user->DuplicateCards(), user->Profile->ProfileCard->Id);
  };
  const auto expectRefused = [&](const std::vector<Refusal>& refusals) { ExpectRefused(state, refusals); };
  using enum ApiStatusCode;

  // The card is still at level 1 of 2 here. The 9 crystals and 1300 coins would cover the break's
  // 5 and 1000, which leaves the level as the reason for its refusal.
  expectRefused({
      {"another player's card", [&] { return StatusOf(level(161, {{201, 1}})); }, BadRequest},
      {"a card that nobody has", [&] { return StatusOf(skill(999, {{203, 1}})); }, BadRequest},
      {"no items", [&] { return StatusOf(level(151, {})); }, BadRequest},
      {"none of an item", [&] { return StatusOf(level(151, {{201, 0}})); }, BadRequest},
      {"fewer than none", [&] { return StatusOf(level(151, {{201, -1}})); }, BadRequest},
      {"an item that no table has", [&] { return StatusOf(level(151, {{999, 1}})); }, BadRequest},
      {"a skill record for the level", [&] { return StatusOf(level(151, {{203, 1}})); }, BadRequest},
      {"a practice record for the skill", [&] { return StatusOf(skill(151, {{201, 1}})); }, BadRequest},
      {"more items than held", [&] { return StatusOf(level(151, {{201, 3}})); }, StockNotEnough},
      {"a break below the level cap", [&] { return StatusOf(lift(151, {{204, 5}})); }, BadRequest},
      {"the broken illustration unbroken",
       [&] { return StatusOf(cards().ChangeIllustTypeAsync(151, CardIllustType::LimitBreak)); }, BadRequest},
      {"another player's card on the profile", [&] { return StatusOf(cards().SetMainCardAsync(161)); }, BadRequest},
  });

  // Up to the caps, where more practice is refused and nothing is spent.
  EXPECT_EQ(ResultOf(level(151, {{201, 1}}))->Card->Level->Value, 2);
  EXPECT_EQ(ResultOf(skill(151, {{203, 1}}))->Card->SkillLevel->Value, 2);
  // The upgrades used up the only skill record and one of two practice records. One of each is
  // held again, so that the cap refuses the next upgrade and not an empty stock.
  hold(201, 1);
  hold(203, 1);
  // At level 2 the break is open, so these cases turn on the crystals offered. Four fall short of
  // five although nine are held, and the five that would do are refused once an unsuitable one is
  // added.
  expectRefused({
      {"past the level cap", [&] { return StatusOf(level(151, {{201, 1}})); }, BadRequest},
      {"past the skill's last level", [&] { return StatusOf(skill(151, {{203, 1}})); }, BadRequest},
      {"crystals short of the need", [&] { return StatusOf(lift(151, {{204, 4}})); }, StockNotEnough},
      {"a crystal of another rarity", [&] { return StatusOf(lift(151, {{204, 5}, {205, 1}})); }, BadRequest},
      {"a crystal of another character", [&] { return StatusOf(lift(151, {{204, 5}, {206, 1}})); }, BadRequest},
      {"more crystals than held", [&] { return StatusOf(lift(151, {{204, 10}})); }, StockNotEnough},
  });
  // One coin below the price of 1000, with crystals enough.
  hold(4, 999);
  expectRefused({{"coins short of the break", [&] { return StatusOf(lift(151, {{204, 5}})); }, StockNotEnough}});
  hold(4, 1200);
  const Ref<UpgradeCardResponse> broken = ResultOf(lift(151, {{204, 5}}));
  EXPECT_EQ(broken->Card->LimitBreakCount, 1);
  EXPECT_EQ(broken->Card->IllustType, CardIllustType::MaxLimitBreak);
  // Nine crystals less the five taken.
  EXPECT_EQ(broken->Stocks.GetValueOrDefault(204), 4);
  EXPECT_EQ(broken->Stocks.GetValueOrDefault(4), 200);
  // The break raised the cap to 3, and two records bring the experience from 100 to exactly 300.
  hold(201, 2);
  EXPECT_EQ(ResultOf(level(151, {{201, 2}}))->Card->Level->Value, 3);
  // The card is at its cap again, so its level does not stand in the way; the one break that its
  // rarity has is already used.
  expectRefused({{"a break past the rarity's last", [&] { return StatusOf(lift(151, {})); }, BadRequest}});

  // Stacks: with a duplicate, or with the common stock where the card takes it; never past the rarity's count.
  expectRefused({
      {"a stack without a duplicate", [&] { return StatusOf(stack(151, {})); }, StockNotEnough},
      {"a part of the common stock", [&] { return StatusOf(stack(151, {{50, 1}})); }, BadRequest},
      {"the common stock and more", [&] { return StatusOf(stack(151, {{50, 3}, {204, 1}})); }, BadRequest},
      {"another stock", [&] { return StatusOf(stack(151, {{204, 3}})); }, BadRequest},
      {"the common stock on a card that does not take it", [&] { return StatusOf(stack(152, {{50, 3}})); }, BadRequest},
  });
  // Bought only now, since the first refusal above needs the player to hold no duplicate.
  ResultOf(Buy(RewardCategory::DuplicateCard, 151, 1));
  // An empty item map pays with a duplicate; the common stock has to be named to be used.
  const Ref<UpgradeCardResponse> first = ResultOf(stack(151, {}));
  EXPECT_EQ(first->Card->StackCount, 1);
  // The default of -1 tells a duplicate count reported as zero from one missing from the answer.
  EXPECT_EQ(first->DuplicateCards.GetValueOrDefault(151, -1), 0);
  // The break left 200 coins and the stack took 100.
  EXPECT_EQ(first->Stocks.GetValueOrDefault(4), 100);
  // One coin short, while the three of stock 50 set at the start are still unspent.
  hold(4, 99);
  expectRefused({{"a stack without its coins", [&] { return StatusOf(stack(151, {{50, 3}})); }, StockNotEnough}});
  hold(4, 100);
  EXPECT_EQ(ResultOf(stack(151, {{50, 3}}))->Card->StackCount, 2);
  // Stock, coins and a duplicate are supplied again, so that either way of paying could be
  // afforded and only the count of two stacks refuses it.
  hold(50, 3);
  hold(4, 100);
  ResultOf(Buy(RewardCategory::DuplicateCard, 151, 1));
  expectRefused({
      {"a stack past the rarity's count by a duplicate", [&] { return StatusOf(stack(151, {})); }, BadRequest},
      {"a stack past the rarity's count by the common stock", [&] { return StatusOf(stack(151, {{50, 3}})); },
       BadRequest},
  });
}

}  // namespace
}  // namespace DevServer
