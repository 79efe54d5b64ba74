/*
 * Exercises the static Player: a test record goes in through Player::SetData, update calls change
 * it, and the wallet, cards, songs and profile views read the result back. The fixture keeps a
 * reference to the same record that Player holds, so a test can also alter it directly, without an
 * update call. Several tests feed in data that the rule tables do not allow and expect the owned
 * card to stay as it was. The later tests turn to club item recommendations and to skill values
 * computed from cards.
 */
#include "game/app/player.h"

#include "engine/device/outbox.h"
#include "engine/serialization/json.h"
#include "game/app/event_tracker.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/player_rules/club_item_recommender.h"
#include "game/app/player_songs.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/save_data/next_mileage_check_save_data.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/live/live_se_master.h"
#include "game/ui/card/skill_parameter.h"
#include "shared/services/live_start.h"
#include "tests/support/canned_server.h"
#include "tests/support/rule_tables.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

// Unknown members are rejected, so a misspelt key in a test's JSON fails the test instead of
// silently leaving a default value behind.
template <class T>
Ref<T> Parse(std::string_view json) {
  return JsonSerializer::Deserialize<Ref<T>>(json, JsonSerializer::UnknownMembers::Reject);
}

/// A player with cards 1 and 2 and a few diamonds.
class PlayerTest : public RuleTablesTest {
 protected:
  void SetUp() override {
    RuleTablesTest::SetUp();
    SetUpSaveData();
    // Song 7 starts in favourite decks 0 and 1, while decks 2 and 3 exist without songs, which
    // lets a test add to an empty deck.
    _record = Parse<UserResponse>(R"({
        "Profile": {"Id": 5, "Level": {"Value": 3}, "ProfileCard": {"Id": 1}},
        "Inventory": {"Stocks": {"1": 50, "2": 10, "3": 20, "4": 40}, "Stamps": [1]},
        "MainDeckId": 1, "UserDecks": {"1": {"CardIds": [1]}},
        "MusicFavoriteDecks": {"0": {"MusicIds": [7, 8]}, "1": {"MusicIds": [7]}, "2": {}, "3": {}}})");
    // The map key identifies the owned card, while MakeCard's argument picks what it is a copy of.
    // The two agree here, but the milestone test puts five MakeCard(3) cards under keys 10 to 14.
    _record->Cards() = {{1, MakeCard(1)}, {2, MakeCard(2)}};
    Player::SetData(_record);
  }
  // Player is static, so a record left in it would still be there for the next test. It is cleared
  // before the base tears down, the reverse of the order in SetUp.
  void TearDown() override {
    Player::SetData(nullptr);
    RuleTablesTest::TearDown();
  }

  static void OwnClubItems(const Array<int>& ids) {
    // Items go in one update at a time and still end up owned together: an update adds to the club
    // items and does not replace the set.
    for (const int id : ids) Player::UpdateClubItems({{id, ClubItem::CreatePerfectClubItem(id, 0)}});
  }

  TestDevice _device;
  /// The record as the server sent it, which only a test may change behind the player's back.
  Ref<UserResponse> _record;
};

TEST_F(PlayerTest, LoadingJoinsTheProfileCardAndFillsEmptySoundSlots) {
  LiveSEPackMaster::Table().LoadJson(R"([{"Id": 1, "EndDate": "2999-01-01"}, {"Id": 2}])");
  // Range takes a start and a count, so this gives slots 1 to 7. The doubled braces are literal
  // ones, and {0} appears twice to make a default sound's Id equal to its category.
  const auto defaults = Range(1, 7).Select(
      [](int slot) { return Format(R"({{"Id": {0}, "LiveSEPackMasterPrimaryKey": 1, "Category": {0}}})", slot); });
  LiveSEMaster::Table().LoadJson(R"([{"Id": 21, "LiveSEPackMasterPrimaryKey": 2, "Category": 1},)" +
                                 Join(",", defaults) + "]");
  const Ref<const UserResponse> before = Player::Data();
  CannedServer server;
  // No answer is registered yet, so the call fails. The record in use must survive a failed load,
  // which the next line checks by identity.
  EXPECT_THROW(Await(Player::InitializeAsync()), RpcException);
  EXPECT_EQ(Player::Data(), before);

  _record->LiveSEs = {{LiveSECategory::Tap1, 21}};
  server.Answer("IUserService/GetFullUserInfoAsync", _record);
  Await(Player::InitializeAsync());
  auto sounds = Player::Songs().LiveSEs();
  EXPECT_EQ(Player::Profile().GetProfileDisplayCard(), Player::Cards().All()[1]);
  // Only Tap1 came filled, with 21, and it keeps that sound. The other six slots were empty and
  // take the defaults 2 to 7.
  EXPECT_EQ(sounds.Values(), (Array{21, 2, 3, 4, 5, 6, 7}));

  // The result tells whether a sound had to be replaced: the first call swaps 21 for the default 1
  // and returns true, the second finds nothing left to change and returns false.
  EXPECT_TRUE(Player::ValidateAvailableLiveSEs(sounds));
  EXPECT_EQ(sounds[LiveSECategory::Tap1], 1);
  EXPECT_FALSE(Player::ValidateAvailableLiveSEs(sounds));
}

TEST_F(PlayerTest, AnInventoryReplacesAmountsAndAddsToSets) {
  // By default, stock 3 is answered from stocks 2 and 4, here 10 + 40 = 50. Passing false reads
  // the entry stored under 3 itself, which is 20.
  EXPECT_EQ(Player::Wallet().GetStockNum(3), 50);
  EXPECT_EQ(Player::Wallet().GetStockNum(3, false), 20);

  // Stocks are set per key: 1 goes from 50 to 60 and 9901 appears, while keys that are not sent
  // stay. Stamps are merged instead, so {1} and {2} become {1, 2}.
  Player::UpdateInventory(
      Parse<Inventory>(R"({"Stocks": {"1": 60, "9901": 5}, "Stamps": [2], "DuplicateCards": {"1": 4}})"));
  EXPECT_EQ(Player::Wallet().GetFreeDiamondNum(), 60);
  EXPECT_EQ(Player::Wallet().GetCoinNum(), 5);
  EXPECT_EQ(Player::Data()->Stamps(), (Set<int>{1, 2}));
  // Card 1 already has 4 duplicates and can no longer be given as a reward; card 2 has no
  // duplicate entry and still can.
  EXPECT_FALSE(Player::CanGetReward(RewardCategory::Card, 1));
  EXPECT_TRUE(Player::CanGetReward(RewardCategory::Card, 2));
  EXPECT_FALSE(NextMileageCheckSaveData::Load()->HasUseDiamondRecord());

  // Only a falling amount counts as spending. The rise from 50 to 60 above left no record, and the
  // step from 60 to 59 creates one.
  Player::UpdateStocks({{1, 59}});
  EXPECT_TRUE(NextMileageCheckSaveData::Load()->HasUseDiamondRecord());

  Player::UpdateStamina(Parse<LiveStartResponse>(R"({"Staminas": {"1": {"LastModifiedValue": 4}}})"));
  EXPECT_EQ(Player::Wallet().Staminas()[StaminaCategory::Voltage]->LastModifiedValue, 4);
}

TEST_F(PlayerTest, EachUpdatePublishesWhatItChangedAndAGrownCardStaysTheSameObject) {
  Array<PlayerTopic> published;
  int walletChanges = 0;
  const auto listening = Player::OnChanged().Subscribe([&](PlayerTopic topic) { published.Add(topic); });
  const auto listeningToTheWallet = Player::OnChanged(PlayerTopic::Wallet).Subscribe([&] { ++walletChanges; });
  // Held from before the update, to show that growth is copied into the existing object and
  // reaches code that already refers to the card. The changes are made on a clone, since editing
  // the shown card would prove nothing.
  const Ref<Card> shown = Player::Cards().Find(1);
  const auto grown = Clone(shown);
  grown->StackCount = 2;
  grown->Level = Level::Create(7);

  // An empty update must publish nothing: the expected list has one Wallet entry, which comes from
  // the next call.
  Player::UpdateStocks({});
  Player::UpdateStocks({{9901, 7}});
  EXPECT_TRUE(Player::UpdateCardGrowth(1, grown));
  // The null entry for 22 is dropped rather than stored, so 21 is the only key afterwards.
  Player::UpdateClearInfos({{21, New<ClearInfo>()}, {22, nullptr}});
  Player::SetNickname("ミオ");
  Player::UpdateNotifications({{NotificationType::Present, 2}});

  using enum PlayerTopic;
  EXPECT_EQ(published, (Array{Wallet, Cards, Songs, Profile, Notifications}));
  EXPECT_EQ(walletChanges, 1);
  EXPECT_EQ(Player::Cards().Find(1), shown);
  EXPECT_EQ(shown->StackCount, 2);
  EXPECT_EQ(shown->Level->Value, 7);
  EXPECT_EQ(Player::Songs().ClearInfos().Keys(), (Array{21}));
  EXPECT_EQ(Player::Profile().Nickname(), "ミオ");
  EXPECT_TRUE(Player::Notifications().HasNotification(NotificationType::Present));
}

TEST_F(PlayerTest, AFaceReadsAnotherPlayersRecordTheSameWay) {
  const auto other = Parse<UserResponse>(R"({"Profile": {"Id": 6, "Level": {"Value": 9}},
      "Inventory": {"Stocks": {"2": 1, "4": 2, "9901": 30}}, "MainDeckId": 1, "UserDecks": {"1": {"CardIds": [2]}}})");
  other->Cards() = {{2, MakeCard(2)}};

  // Stocks 2 and 4 give 1 + 2 = 3, the same sum as for the player, and the absent stock 3 does no
  // harm.
  EXPECT_EQ(PlayerWallet(other).GetStockNum(3), 3);
  EXPECT_EQ(PlayerWallet(other).GetCoinNum(), 30);
  // This record names no ProfileCard, yet a card is still displayed: card 2, which is also the
  // first card of its main deck.
  EXPECT_EQ(PlayerProfile(other).GetProfileDisplayCard(), other->Cards()[2]);
  EXPECT_EQ(PlayerCards(other).MainCardsOf(1).First(), other->Cards()[2]);
  EXPECT_EQ(Player::Wallet().GetStockNum(3), 50);
  EXPECT_TRUE(Player::IsMe(5));
  EXPECT_FALSE(Player::IsMe(PlayerProfile(other).Id()));
}

TEST_F(PlayerTest, MilestonesAreReportedOnceEach) {
  // The level goes from 3 straight to 6 below, so levels passed on the way must be reported too.
  // Level 5 has no event name and yields no event.
  UserExpMaster::Table().LoadJson(R"([{"Level": 4, "AttributionEventToken": "a", "AnalyticsEventName": "LEVEL_4"},
      {"Level": 5}, {"Level": 6, "AttributionEventToken": "b", "AnalyticsEventName": "LEVEL_6"}])");
  EventTracker::Initialize();
  RunFrames(2);

  Player::UpdateUserLevel(Level::Create(6));
  Map<int, Ref<Card>> topCards;
  for (const int key : Range(10, 5)) topCards.Add(key, MakeCard(3));
  Player::UpdateCards(topCards);
  // Sending the same cards again must not repeat an event. The first call's five cards pass the
  // marks at 3 and 5 in one step, and both are reported once.
  Player::UpdateCards(topCards);

  const auto events = Outbox::Read("analytics").Select([](const Outbox::Fields& fields) { return fields["event"]; });
  EXPECT_EQ(Join(" ", events), "LEVEL_4 LEVEL_6 RARE4_GET_03 RARE4_GET_05");
}

TEST_F(PlayerTest, ACardThatItsMasterCouldNotHoldLeavesTheOwnedOneAsItWas) {
  // Rarity 3 has one limit break and four stacks.
  const struct {
    int Breaks, Stacks;
    // The limits themselves are allowed: 1 break with 4 stacks is taken, while 2 breaks, 5 stacks
    // or a negative count are refused.
    bool IsTaken;
  } cases[] = {{1, 4, true}, {2, 0, false}, {-1, 0, false}, {0, 5, false}, {0, -1, false}};
  for (const auto& test : cases) {
    // Read again for each case, because a card that is taken becomes the owned one for the cases
    // after it.
    const Ref<Card> owned = Player::Cards().Find(1);
    const Ref<Card> card = MakeCard(1, test.Stacks);
    card->LimitBreakCount = test.Breaks;
    Player::UpdateCards({{1, card}});
    // Compares objects, not values: UpdateCards puts the new card in place of the old, whereas
    // UpdateCardGrowth keeps the old object and changes it.
    EXPECT_EQ(Player::Cards().Find(1), test.IsTaken ? card : owned) << test.Breaks << " " << test.Stacks;
  }
}

// A damaged record of a chart, at sign-in or after a live, holds ranks that no icon has a colour for: they count as
// none, and so does a count below none.
TEST_F(PlayerTest, AChartRecordWithRanksTheGameDoesNotKnowShowsNone) {
  // Makes a fresh object per call, so the second check cannot pass on a record that the first one
  // already corrected.
  const auto damaged = [] {
    return Parse<ClearInfo>(R"({"Score": 500, "ScoreRank": 117, "ComboRank": 99, "ClearRank": 42, "ClearCount": -3})");
  };
  const auto expectNone = [](const Ref<ClearInfo>& info, const char* when) {
    // The assertion leaves the lambda on null, so the lines below never dereference a missing
    // record. The score of 500 has to survive, as only the unusable fields are reset.
    ASSERT_TRUE(info) << when;
    EXPECT_EQ(info->ScoreRank, std::nullopt) << when;
    EXPECT_EQ(info->ComboRank, std::nullopt) << when;
    EXPECT_EQ(info->ClearRank, ClearRank::NotClear) << when;
    EXPECT_EQ(info->ClearCount, 0) << when;
    EXPECT_EQ(info->Score, 500) << when;
  };
  _record->ChartClearInfos = {{11, damaged()}};
  // Records enter by two ways, a whole record here and UpdateClearInfos below, and both have to
  // correct the damage.
  Player::SetData(_record);
  expectNone(Player::Songs().FindClearInfo(11), "signed in");
  Player::UpdateClearInfos({{12, damaged()}});
  expectNone(Player::Songs().FindClearInfo(12), "after a live");
}

TEST_F(PlayerTest, AGrowthThatNoCardCouldHaveLeavesTheOwnedOneAsItWas) {
  // Rarity 3 reaches level 10, and 20 after its one limit break; its skill reaches level 3.
  const struct {
    const char* Case;
    std::function<void(Card&)> Damage;
    bool IsTaken;
  } cases[] = {
      {"as grown", [](Card& card) { card.Level = Level::Create(10, 4); }, true},
      {"broken and at the new top", [](Card& card) { card.LimitBreakCount = 1, card.Level = Level::Create(20); }, true},
      {"skill at its top", [](Card& card) { card.SkillLevel = Level::Create(3); }, true},
      {"another owned card", [](Card& card) { card.Id = 2; }, false},
      {"a card of no master", [](Card& card) { card.Id = 99; }, false},
      {"over the top level", [](Card& card) { card.Level = Level::Create(11); }, false},
      {"level 0", [](Card& card) { card.Level = Level::Create(0); }, false},
      {"no level", [](Card& card) { card.Level = nullptr; }, false},
      {"negative experience", [](Card& card) { card.Level = Level::Create(5, -1); }, false},
      {"over the top skill level", [](Card& card) { card.SkillLevel = Level::Create(4); }, false},
      {"no skill level", [](Card& card) { card.SkillLevel = nullptr; }, false},
      {"an unknown illustration", [](Card& card) { card.IllustType = static_cast<CardIllustType>(117); }, false},
      {"too many stacks", [](Card& card) { card.StackCount = 5; }, false},
  };
  // Each case damages a clone and offers it as the growth of card 1. Whether or not it is taken,
  // the owned object must remain the same one; only its values may change.
  for (const auto& test : cases) {
    const Ref<Card> owned = Player::Cards().Find(1);
    const auto before = Clone(owned);
    const auto grown = Clone(owned);
    test.Damage(*grown);
    EXPECT_EQ(Player::UpdateCardGrowth(1, grown), test.IsTaken) << test.Case;
    EXPECT_EQ(Player::Cards().Find(1), owned) << test.Case;
    // The grown level is read only for cases that were taken, since the "no level" case leaves it
    // null.
    EXPECT_EQ(owned->Level->Value, test.IsTaken ? grown->Level->Value : before->Level->Value) << test.Case;
    // Card 2 must keep its level, above all when the growth sent for card 1 carries the Id 2.
    EXPECT_EQ(Player::Cards().Find(2)->Level->Value, 10) << test.Case;
    // A taken growth changes the owned card in place, so both cards are made anew before the next
    // case.
    _record->Cards() = {{1, MakeCard(1)}, {2, MakeCard(2)}};
    Player::SetData(_record);
  }
  // A null card is refused, and so is growth for key 3, which the player does not own.
  EXPECT_FALSE(Player::UpdateCardGrowth(1, nullptr));
  EXPECT_FALSE(Player::UpdateCardGrowth(3, MakeCard(3)));
}

TEST_F(PlayerTest, AFavouriteMovesToTheEndOfItsLists) {
  // The flags stand for decks 0 to 3. Song 7 is already in deck 0 and moves behind 8, leaves deck
  // 1, and joins the empty deck 2. Asking about deck 4, which does not exist, gives false.
  Player::UpdateMusicFavoriteDeck(7, {true, false, true, false});
  EXPECT_EQ(Player::Songs().FavoriteDecks()[0]->MusicIds, (Array{8, 7}));
  EXPECT_FALSE(Player::Songs().IsFavorite(1, 7));
  EXPECT_TRUE(Player::Songs().IsFavorite(2, 7));
  EXPECT_FALSE(Player::Songs().IsFavorite(4, 7));
}

TEST_F(PlayerTest, CharacterRankCountsOnlyCardsWithEnoughAffection) {
  Player::UpdateDigRanks({{11, 2}});
  // Written straight into the record that Player holds, so the next read sees it without another
  // SetData. An affection of 99 is one short: at 100 the level goes from 1 to 2.
  _record->Cards()[1]->Affection = 99;
  EXPECT_EQ(Player::Cards().GetLimitParameterLevel(11)->Level, 1);
  _record->Cards()[1]->Affection = 100;
  EXPECT_EQ(Player::Cards().GetCharacterRank(11), 10 + 4 + 4 + 2);
  EXPECT_EQ(Player::Cards().GetLimitParameterLevel(11)->Level, 2);
}

TEST_F(PlayerTest, TheRecommenderPicksByValueUnlessATargetIsPreferred) {
  const auto recommend = [](int cardId, int unit) {
    Map<int, int> itemIds;
    // The null beside the card stands for an empty place, which the recommender has to skip.
    ClubItemRecommender::Calculate({MakeCard(cardId), nullptr}, itemIds, unit);
    return itemIds;
  };
  // 102 is added before 101, so the choice of 101 for card 1 cannot come from the order of
  // ownership. Asking for unit 2 turns the same card's choice to 102.
  OwnClubItems({102, 101});
  EXPECT_EQ(recommend(1, 0), (Map<int, int>{{22, 101}, {23, 101}}));
  EXPECT_EQ(recommend(2, 0)[22], 102);
  EXPECT_EQ(recommend(1, 2)[22], 102);
  // Both discs count.
  EXPECT_EQ(Player::Cards().GetMainDeckParameterDetail().Total, 2703 + 98);

  OwnClubItems({111, 112});
  EXPECT_EQ(recommend(1, 0)[11], 112);
  // Where nothing is recommended, the key is absent from the map.
  EXPECT_FALSE(recommend(2, 0).ContainsKey(11));
}

TEST_F(PlayerTest, ASkillGrowsWithItsLevelAndItsGroup) {
  const auto card = MakeCard(1);
  card->SkillLevel->Value = 2;
  const SkillParameter skill(card, Array{2, 4});
  EXPECT_EQ(skill.Description(), "テンション回復:17\nスコアUP:35%(7.5秒)\nリンクUP(一、二、 最大12%)");
  // The link bonus has a line in the description but is not listed among the skill types.
  EXPECT_EQ(skill.GetSkillTypes(), (Array{SkillType::Recovery, SkillType::ScoreUp}));

  // This rarity has a single skill level.
  const SkillParameter single(MakeCard(3));
  EXPECT_EQ(single.GetParameterUnitText(SkillType::ScoreUp), "30%(6秒)");

  using enum SkillChangeResult;
  const auto changes = [](SkillParameterValues now, SkillParameterValues before) {
    return GetParameterDifference(now, before).Select([](const auto& change) { return change.ChangeStatus; });
  };
  // Values are compared by position, now against before: 5 and 5 is no change, 0 after 5 is a
  // deletion, 5 after 0 an addition, and 6 after 5 a changed value.
  EXPECT_EQ(changes({5, 0, 5, 6}, {5, 5, 0, 5}), (Array{NotChange, Delete, Add, ChangeValue}));
  EXPECT_EQ(changes({}, {}).First(), None);
}

TEST_F(PlayerTest, OnlyTheStrongestPassiveSkillOfATypeCounts) {
  // MakeCard(1) appears twice, with 0 and with 4 stacks. Only the stronger one may count, so the
  // text below has a single line for it.
  const PassiveSkillData passives(
      {{MakeCard(1, 0)}, {MakeCard(1, 4)}, {MakeCard(3)}, {MakeCard(4, 4), true}, {MakeCard(2, 2), true}});
  EXPECT_EQ(passives.FeverGaugeMultiplier, 0.01f);
  EXPECT_TRUE(passives.HasFeverSupport);
  EXPECT_EQ(passives.FeverMultiplier, 1);
  // These terms and their sum, 2.125, are exact in binary, so an exact comparison holds.
  EXPECT_EQ(passives.ScoreMultiplier, 0.625f + 1 + 0.5f);
  EXPECT_EQ(passives.DamageMultiplier, 1.5f);
  // The level shown is one more than the stacks: 4 stacks give Lv.5 and 2 give Lv.3. Card 4 adds
  // no line, and alone it leaves the text for none.
  EXPECT_EQ(passives.Text, "TESSOサポート★★★　Lv.5\nライフブースト★★★★　Lv.1\nスコアアップ(サポート可)★★★　Lv.3");
  EXPECT_EQ(PassiveSkillData({{MakeCard(4)}}).Text, "なし");
}

}  // namespace
}  // namespace Game
