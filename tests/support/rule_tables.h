/*
 * Fills the master tables with a small, linked set of rows before a test and clears them
 * afterwards. The rows refer to one another by id: a card names its rarity, character, attribute,
 * skill and passive skill, a character its unit, and a club item its detail row. An id changed in
 * one table must therefore be changed in the tables that point at it. Tests derive from the
 * fixture and take their cards from MakeCard, which sets the level and stack count on a card made
 * by id.
 */
#pragma once

#include "engine/core/format.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/date_time_helper.h"
#include "pumice/asset_management/master_loader.h"
#include "shared/objects/card.h"
#include "tests/support/frames.h"

namespace Game {

/// A handful of cards and club items whose numbers are easy to work with by hand.
///
/// Cards 1 and 2 are of rarity 3 and cards 3 and 4 of rarity 4; all have 700, 1000 and 1003 at level 10. Cards 1 and 3
/// are of character 11 (unit 1), the others of character 21 (unit 2).
class RuleTablesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    UnitMaster::Table().LoadJson(R"([{"Id": 1, "ShortName": "一"}, {"Id": 2, "ShortName": "二"}])");
    CharacterMaster::Table().LoadJson(R"([
        {"Id": 11, "FullName": "月見アオ", "FirstName": "アオ", "UnitPrimaryKey": 1, "IdHistories": [11]},
        {"Id": 21, "FullName": "星野ミオ", "FirstName": "ミオ", "UnitPrimaryKey": 2, "IdHistories": [21]}])");
    AttributeMaster::Table().LoadJson(R"([{"Id": 1}])");
    RarityMaster::Table().LoadJson(R"([
        {"Id": 3, "Value": 3000, "RarityName": "★3", "MaxLevels": [10, 20], "MaxLevelParameterRates": [1, 2],
         "LimitBreakBonuses": [0], "CardStackBonuses": [0, 0, 0, 0]},
        {"Id": 4, "Value": 4000, "RarityName": "★4", "MaxLevels": [10, 20], "MaxLevelParameterRates": [1, 2],
         "LimitBreakBonuses": [0], "CardStackBonuses": [0, 0, 0, 0]}])");
    // Rarity 3 has rows for levels 1 and 3 with a gap at 2, while rarity 4 has level 1 alone.
    SkillExpMaster::Table().LoadJson(
        R"([{"Level": 1, "RarityId": 3}, {"Level": 3, "RarityId": 3}, {"Level": 1, "RarityId": 4}])");
    ParameterLevelMaster::Table().LoadJson(
        R"([{"Level": 1}, {"Level": 2, "NeedsCharacterRank": 20, "EffectValue": 50}])");
    SkillMaster::Table().LoadJson(R"([{"Id": 1, "MinRecoveryValue": 10, "MaxRecoveryValue": 25, "ScoreUpRate": 30,
        "MinSeconds": 6, "MaxSeconds": 9, "GroupBonusCharacterIds": [11, 21], "GroupBonusRates": [5, 7]}])");
    // CardRow gives a card the passive skill of its own id, so these four ids must cover the
    // cards'. Card 3 gets ScoreUpWithDamage, whose bonus character is 21 although the card itself
    // is of character 11.
    PassiveSkillMaster::Table().LoadJson(R"([
        {"Id": 1, "Type": "FeverSupport", "MinValue": 0.5, "MaxValue": 0.995},
        {"Id": 2, "Type": "SupportableScoreUp", "MinValue": 0.25, "MaxValue": 0.75},
        {"Id": 3, "Type": "ScoreUpWithDamage", "MinValue": 0.125, "MaxValue": 1, "SubValue": 0.5, "BonusCharacterId": 21},
        {"Id": 4, "Type": "FeverBonus", "MinValue": 0, "MaxValue": 1}])");
    CardMaster::Table().LoadJson("[" + Join(",", Range(1, 4).Select(CardRow)) + "]");
    // Detail 3 names no target and no effect value, unlike the two above it.
    ClubItemDetailMaster::Table().LoadJson(R"([
        {"Id": 1, "Level": 1, "TargetType": "Parameter", "TargetId": 0, "EffectValue": 7},
        {"Id": 2, "Level": 1, "TargetType": "Unit", "TargetId": 2, "EffectValue": 50},
        {"Id": 3, "Level": 1}])");
    // Items 101 and 112 share group 1 but stand on different spots, 22 and 11. Items 111 and 112
    // share both spot 11 and detail 3, and differ in group.
    ClubItemMaster::Table().LoadJson(R"([
        {"Id": 101, "GroupId": 1, "SpotPrimaryKey": 22, "DetailId": 1},
        {"Id": 102, "GroupId": 2, "SpotPrimaryKey": 22, "DetailId": 2},
        {"Id": 111, "GroupId": 3, "SpotPrimaryKey": 11, "DetailId": 3},
        {"Id": 112, "GroupId": 1, "SpotPrimaryKey": 11, "DetailId": 3}])");
  }

  // The tables and the server time are reached through static calls, so they outlive the fixture.
  // Both are put back here, or one test's rows and clock would leak into the next.
  void TearDown() override {
    MasterLoader::ClearCacheAll();
    DateTimeHelper::SetServerTime(DateTime::Now());
    SceneTest::TearDown();
  }

  /// The card at level 10.
  static Ref<Card> MakeCard(int id, int stackCount = 0) {
    const auto card = Card::CreateMinimumCard(id, CardIllustType::Normal);
    card->Level->Value = 10;
    card->StackCount = stackCount;
    return card;
  }

 private:
  // Builds one JSON object from the id. Doubled braces come out as single ones, and {0} is used
  // twice, for the card and for its passive skill. Id 3 gives rarity 4 and character 11; id 2
  // gives rarity 3 and character 21.
  static std::string CardRow(int id) {
    return Format(R"({{"Id": {0}, "RarityPrimaryKey": {1}, "CharacterPrimaryKey": {2}, "CardName": "夜",
        "AttributePrimaryKey": 1, "SkillParameterPrimaryKey": 1, "PassiveSkillPrimaryKey": {0},
        "MaxParameters": [700, 1000, 1003]}})",
                  id, id < 3 ? 3 : 4, id % 2 == 1 ? 11 : 21);
  }
};

}  // namespace Game
