/*
 * Measures how long ClubItemRecommender takes to choose items for a deck when the player owns 500
 * of them. LoadTables fills the master tables, then the benchmark sets the player's data, adds the
 * items and builds the cards, all before the timed loop. The tables and the player are static
 * state, so both are cleared once timing ends.
 */
#include <benchmark/benchmark.h>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/serialization/json.h"
#include "game/app/player_rules/club_item_recommender.h"
#include "game/app/player_updates.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/club/club_item_master.h"
#include "pumice/asset_management/master_loader.h"
#include "shared/objects/card.h"

namespace Game {
namespace {

constexpr int ItemCount = 500;
constexpr int CardCount = 5;
const Array<int> Spots = {11, 12, 21, 22, 31, 32, 41, 42};
const Array<std::string> TargetTypes = {"Unit", "Attribute", "Parameter", "Character", "All"};

/// Five cards of two units, and a collection whose items aim at every kind of target, spread over the stage's spots.
void LoadTables() {
  UnitMaster::Table().LoadJson(R"([{"Id": 1, "ShortName": "一"}, {"Id": 2, "ShortName": "二"}])");
  CharacterMaster::Table().LoadJson(R"([
      {"Id": 11, "FullName": "月見アオ", "FirstName": "アオ", "UnitPrimaryKey": 1, "IdHistories": [11]},
      {"Id": 21, "FullName": "星野ミオ", "FirstName": "ミオ", "UnitPrimaryKey": 2, "IdHistories": [21]}])");
  AttributeMaster::Table().LoadJson(R"([{"Id": 1}, {"Id": 2}])");
  RarityMaster::Table().LoadJson(R"([{"Id": 4, "Value": 4000, "RarityName": "★4", "MaxLevels": [10, 20],
      "MaxLevelParameterRates": [1, 2], "LimitBreakBonuses": [0], "CardStackBonuses": [0, 0, 0, 0]}])");
  ParameterLevelMaster::Table().LoadJson(R"([{"Level": 1}])");
  SkillMaster::Table().LoadJson(R"([{"Id": 1, "ScoreUpRate": 30, "MinSeconds": 6, "MaxSeconds": 9}])");
  // Character and attribute both follow from whether the id is odd: cards 1, 3 and 5 are of
  // character 11 and attribute 2, cards 2 and 4 of character 21 and attribute 1.
  CardMaster::Table().LoadJson("[" + Join(",", Range(1, CardCount).Select([](int id) {
    return Format(R"({{"Id": {0}, "RarityPrimaryKey": 4, "CharacterPrimaryKey": {1}, "CardName": "夜",
        "AttributePrimaryKey": {2}, "SkillParameterPrimaryKey": 1, "MaxParameters": [700, 1000, 1003]}})",
                  id, id % 2 == 1 ? 11 : 21, id % 2 + 1);
  })) + "]");
  ClubItemSpotMaster::Table().LoadJson("[" + Join(",", Spots.Select([](int spot) {
    return Format(R"({{"Id": {0}}})", spot);
  })) + "]");
  // Details and items are built from the same ids, so an item can name the detail row of its own
  // id.
  const auto ids = Range(1, ItemCount);
  ClubItemDetailMaster::Table().LoadJson("[" + Join(",", ids.Select([](int id) {
    // Remainders spread the rows over the target types, target ids 0 to 2 and effects 1 to 17. Id
    // 7 gives "Parameter", target 1 and effect 8.
    return Format(R"({{"Id": {0}, "Level": 1, "TargetType": "{1}", "TargetId": {2}, "EffectValue": {3}}})", id,
                  TargetTypes[id % TargetTypes.Count()], id % 3, 1 + id % 17);
  })) + "]");
  ClubItemMaster::Table().LoadJson("[" + Join(",", ids.Select([](int id) {
    // Groups run from 0 to 6 and spots go round the list of eight, so id 7 is in group 0 on spot
    // 42 and id 8 in group 1 on spot 11.
    return Format(R"({{"Id": {0}, "GroupId": {1}, "SpotPrimaryKey": {2}, "DetailId": {0}}})", id, id % 7,
                  Spots[id % Spots.Count()]);
  })) + "]");
}

/// One iteration chooses the items of every spot for a deck of five, as each deck's power does.
void RecommendOverManyOwnedItems(benchmark::State& state) {
  LoadTables();
  // This data lists no club items; they are added through UpdateClubItems below, which needs to
  // come after it.
  Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
      R"({"Profile": {"Id": 5, "Level": {"Value": 3}}, "Inventory": {"Stocks": {"1": 0}}, "MainDeckId": 1,
          "UserDecks": {"1": {"CardIds": [1]}}})"));
  Map<int, Ref<ClubItem>> items;
  for (const int id : Range(1, ItemCount)) {
    const auto item = New<ClubItem>();
    item->Id = id;
    // Level 1 is the one level that the detail rows have.
    item->Level = 1;
    items.Add(id, item);
  }
  Player::UpdateClubItems(items);
  const auto cards = Range(1, CardCount).Select([](int id) {
    const auto card = Card::CreateMinimumCard(id, CardIllustType::Normal);
    card->Level->Value = 10;
    return card;
  });
  for (auto _ : state) {
    // A fresh map for each iteration keeps one choice from carrying over into the next.
    Map<int, int> chosen;
    ClubItemRecommender::Calculate(cards, chosen, 1, 2, 1);
    // Uses the result, so that the compiler can't drop the work being timed.
    benchmark::DoNotOptimize(chosen.Count());
  }
  state.counters["items"] = ItemCount;
  Player::SetData(nullptr);
  MasterLoader::ClearCacheAll();
}
BENCHMARK(RecommendOverManyOwnedItems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Game
