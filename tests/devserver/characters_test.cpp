/*
 * Each test loads small master tables of its own, then drives the server through the fixture
 * phone's service calls, with control commands granting items or counting lives. The first spends
 * items on a character's parameters, and the second claims the rank that her missions pay. Both
 * run in order on one player's state, so each refusal and reward depends on the calls before it.
 */
#include "game/masters/cards/exp_masters.h"
#include "game/masters/missions/achievement_master.h"
#include "shared/services/character_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, AParameterRisesOnlyWithItemsThatSuitHerUpToTheCapThatHerRankSets) {
  PassiveSkillMaster::Table().LoadJson(R"([{"Id": 0}])");  // for her rank: no passive skill
  // Any rank reaches level 2; level 3 needs a rank that no new player has.
  ParameterLevelMaster::Table().LoadJson(R"([{"Level": 1, "TotalExp": 0}, {"Level": 2, "TotalExp": 100},
    {"Level": 3, "NeedsCharacterRank": 999, "TotalExp": 300}])");
  // 301 names no character, 302 names character 12 and 303 character 11, who is the one raised
  // below; 201 differs by its category.
  StockMaster::Table().LoadJson(R"([{"Id": 1, "MaxAmount": 40000}, {"Id": 2}, {"Id": 4, "MaxAmount": 40000},
    {"Id": 301, "Category": "ParameterLevelUp", "Exp": 50, "MaxAmount": 999},
    {"Id": 302, "Category": "ParameterLevelUp", "Exp": 50, "BuffCharacterId": 12, "MaxAmount": 999},
    {"Id": 303, "Category": "ParameterLevelUp", "Exp": 50, "BuffCharacterId": 11, "MaxAmount": 999},
    {"Id": 201, "Category": "Exp", "Exp": 100, "MaxAmount": 999}])");
  // Item 302 and item 201 are held, so their refusals below come from what they are and not from
  // an empty stock. Of the three 301s, asking for four is more than held, and one spent later
  // leaves enough for the try past the cap to fail on the cap alone.
  for (const char* items : {"stock 301 3", "stock 302 1", "stock 303 1", "stock 201 1"})
    SendControlCommand(Config::SourcePath(), items);
  const auto upgrade = [&](int character, int index, Map<int, int> items) {
    return StatusOf(_phone->Open<ICharacterService>().UpgradeParameterAsync(character, index, items));
  };
  // Pairs both sides of an upgrade, the exp gained and the items left, so that a refused call
  // which changed either one can be noticed.
  const auto state = [&] {
    const Ref<UserResponse> user = _phone->User();
    const auto levels = user->ParameterLevels.GetValueOrDefault(11);
    return std::pair(levels.Select([](const auto& level) { return level->Exp; }), user->Stocks());
  };
  using enum ApiStatusCode;
  const auto expectRefused = [&](const std::vector<Refusal>& refusals) { ExpectRefused(state, refusals); };
  // Indexes -1 and 3 lie just outside the valid range of 0 to 2.
  expectRefused({
      {"a character that does not exist", [&] { return upgrade(99, 0, {{301, 1}}); }, BadRequest},
      {"a fourth parameter", [&] { return upgrade(11, 3, {{301, 1}}); }, BadRequest},
      {"a parameter before the first", [&] { return upgrade(11, -1, {{301, 1}}); }, BadRequest},
      {"no items", [&] { return upgrade(11, 0, {}); }, BadRequest},
      {"none of an item", [&] { return upgrade(11, 0, {{301, 0}}); }, BadRequest},
      {"a card's practice record", [&] { return upgrade(11, 0, {{201, 1}}); }, BadRequest},
      {"another character's item", [&] { return upgrade(11, 0, {{302, 1}}); }, BadRequest},
      {"an item that no table has", [&] { return upgrade(11, 0, {{999, 1}}); }, BadRequest},
      {"more items than held", [&] { return upgrade(11, 0, {{301, 4}}); }, StockNotEnough},
  });
  // One of each item gives 50 + 50 = 100 exp, exactly the total of level 2, where her rank stops
  // her.
  ResultOf(_phone->Open<ICharacterService>().UpgradeParameterAsync(11, 0, {{301, 1}, {303, 1}}));
  EXPECT_EQ(state().first, (Array<int>{100, 0, 0}));
  // At the cap of her rank no item is spent, on that parameter; another still rises.
  expectRefused({{"past the cap of her rank", [&] { return upgrade(11, 0, {{301, 1}}); }, DataError}});
  // Exp is kept per parameter: index 2 starts from 0 and reaches 50, still short of level 2.
  ResultOf(_phone->Open<ICharacterService>().UpgradeParameterAsync(11, 2, {{301, 1}}));
  EXPECT_EQ(state().first, (Array<int>{100, 0, 50}));
}

TEST_F(HandlerTest, ACharacterMissionPaysItsRankOnceAndOnlyWhenItsLivesAreDone) {
  PassiveSkillMaster::Table().LoadJson(R"([{"Id": 0}])");
  // 1101 needs two lives and pays 1 rank; 1102 needs one life and pays 2.
  CharacterMissionMaster::Table().LoadJson(
      R"([{"Id": 1101, "CharacterId": 11, "ConditionValues": [2], "RewardPoint": 1},
    {"Id": 1102, "CharacterId": 11, "ConditionValues": [1], "RewardPoint": 2}])");
  const auto missions = [&] { return _phone->Open<IMissionService>(); };
  // The count adds to the lives already done, so two calls with 1 complete mission 1101.
  const auto lives = [](int mission, int count) {
    SendControlCommand(Config::SourcePath(), Format("character-mission {0} {1}", mission, count));
  };
  const auto bonus = [&] { return _phone->User()->Inventory->BonusDigRankLevel.GetValueOrDefault(11); };
  using enum ApiStatusCode;

  lives(1101, 1);
  EXPECT_EQ(StatusOf(missions().ReceiveCharacterMissionRewardAsync(1101)), ToInt(DataError));  // one life of two
  // With nothing due, claiming all succeeds with an empty list, while claiming the one unfinished
  // mission is an error.
  EXPECT_TRUE(ResultOf(missions().ReceiveAllCharacterMissionRewardAsync(11))->ReceivedIds.IsEmpty());
  EXPECT_EQ(StatusOf(missions().ReceiveCharacterMissionRewardAsync(9999)), ToInt(DataError));
  EXPECT_EQ(StatusOf(missions().ReceiveAllCharacterMissionRewardAsync(99)), ToInt(DataError));
  EXPECT_EQ(StatusOf(missions().GetCharacterMissionStatusAsync(99)), ToInt(DataError));
  EXPECT_EQ(bonus(), 0);

  lives(1101, 1);
  EXPECT_EQ(ResultOf(missions().ReceiveCharacterMissionRewardAsync(1101))->BonusDigRankLevel.GetValueOrDefault(11), 1);
  EXPECT_EQ(StatusOf(missions().ReceiveCharacterMissionRewardAsync(1101)), ToInt(DataError));
  lives(1102, 1);
  // Mission 1101 is complete too but already paid, so only 1102 is listed.
  EXPECT_EQ(ResultOf(missions().ReceiveAllCharacterMissionRewardAsync(11))->ReceivedIds, Array<int>{1102});
  EXPECT_TRUE(ResultOf(missions().ReceiveAllCharacterMissionRewardAsync(11))->ReceivedIds.IsEmpty());
  EXPECT_EQ(StatusOf(missions().ReceiveCharacterMissionRewardAsync(1102)), ToInt(DataError));
  // 1 + 2 = 3; a second payment of 1101 would make it 4, and of 1102, 5.
  EXPECT_EQ(bonus(), 3);
}

}  // namespace
}  // namespace DevServer
