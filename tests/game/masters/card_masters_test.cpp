/*
 * Fills small master tables and checks the figures worked out from them: card parameters,
 * affection steps, skill rates, rank rewards, rarities, club items, and the bonuses of events and
 * towers. The fixture loads a common set of cards first, and each test adds just the tables it
 * needs. Expected values are mostly chosen at an edge, such as rounding, a repeated last step or a
 * list that is too short. Two character ids, 12 and 21, stand for one character throughout, and
 * several tests mix them on purpose.
 */
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/character_rank_reward_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "shared/objects/card.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class CardMasters : public MasterTest {
 protected:
  CardMasters() { FillCards(); }
};

TEST_F(CardMasters, ParametersFollowLevelBreaksStacksAndUpgrades) {
  // Level 21 is halfway from 1 to 41, so the first parameter is halfway from 500 to 1000. An
  // upgrade counts for its own parameter: in the row for level 46, the second reaches 3900 where
  // the third, otherwise equal, has 2600. Overwriting values replace the card's own, and one
  // without an upgrade stays as given.
  const struct {
    int Level, Breaks, Stacks;
    Array<int> Upgrades, Overwrite, Expected;
  } cases[] = {
      {1, 0, 0, {1, 1, 1}, {}, {500, 1000, 1000}},
      {21, 0, 0, {1, 1, 1}, {}, {750, 1500, 1500}},
      {41, 0, 2, {1, 1, 1}, {}, {1000, 2050, 2000}},  // Stacks go to the first of the highest.
      {41, 0, 5, {1, 1, 1}, {}, {1000, 2050, 2000}},  // Those beyond the rarity's, as a spoilt record's, add none.
      {46, 1, 0, {1, 2, 1}, {}, {1350, 3900, 2600}},
      {51, 2, 0, {1, 1, 1}, {}, {1650, 3150, 3150}},            // The second break does not raise the cap.
      {46, 1, 1, {3, 1, 2}, {100, 200, 300}, {100, 200, 495}},  // 100.9 is cut down.
  };
  for (const auto& test : cases) {
    EXPECT_EQ(CardMaster::Get(1)->GetParameters(test.Level, test.Breaks, test.Stacks, test.Upgrades, test.Overwrite),
              test.Expected)
        << test.Level;
  }
  // A third break is out of range, and overwriting values must be given for all three parameters
  // or not at all.
  EXPECT_THROW(CardMaster::Get(1)->GetParameters(1, 3, 0, {1, 1, 1}), OutOfRangeError);
  EXPECT_THROW(CardMaster::Get(1)->GetParameters(1, 0, 0, {1, 1, 1}, {5}), OutOfRangeError);
}

TEST_F(CardMasters, AffectionStepsDependOnTheCardAndTheLastRepeats) {
  Fill<EpisodeMaster>("Category Id", R"(["Card", 1])");
  Fill<CardAffectionRewardMaster>("Id Affection Category IsNoEpisodeOnly CharacterId", R"([1, 50, "Stock", false, 0],
      [2, 30, "Episode", false, 0], [3, 30, "Stock", true, 0], [4, 10, "Stock", false, 0], [5, 20, "Stock", false, 12])");
  // In order of affection. Card 3 has no episode, so it gets step 3 in place of the episode step
  // 2, and step 5 because that one is for its character.
  EXPECT_EQ(Ids(CardMaster::Get(3)->GetAffectionRewardMasters()), (Array<int>{4, 5, 3, 1}));
  EXPECT_FALSE(CardMaster::Get(3)->GetEpisodeRewardMaster());

  const auto steps = CardMaster::Get(1)->GetAffectionRewardMasters();
  ASSERT_EQ(Ids(steps), (Array<int>{4, 2, 1}));
  // Up to the last step the affections are totals: 10, then 30. The last one's 50 is a distance
  // that repeats, so level 3 is at 30 + 50 = 80 and level 4 at 130. One point less gives the level
  // below.
  for (const auto& [level, affection] : Map<int, int>{{1, 10}, {2, 30}, {3, 80}, {4, 130}}) {
    EXPECT_EQ(GetAffectionFromLevel(steps, level), affection);
    EXPECT_EQ(GetLevelFromAffection(steps, affection), level);
    EXPECT_EQ(GetLevelFromAffection(steps, affection - 1), level - 1);
  }
  // Going from level 1 to 4 gains three rewards. The last step counts as a loop from its first
  // time on.
  EXPECT_EQ(
      GetLevelUpRewards(steps, 1, 4).Select([](const auto& gain) { return std::pair(gain.Reward->Id, gain.IsLoop); }),
      (Array<std::pair<int, bool>>{{2, false}, {1, true}, {1, true}}));

  // A last step of 0 could repeat without end, so the level stops at the steps before it. This
  // changes the step itself and therefore comes last.
  steps.Last()->Affection = 0;
  EXPECT_EQ(GetLevelFromAffection(steps, 999), 2);
}

TEST_F(CardMasters, ACharacterIsTheSameUnderAllItsIds) {
  EXPECT_EQ(CharacterMaster::Get(12)->VoiceFilePath(), "voice/ondemand/live2d/live2d_021");
  EXPECT_EQ(CardMaster::GetLatestUnitDefaultCard(12)->Id, 3);

  Fill<CardStackItemMaster>("Id StackCount CharacterId RarityId",
                            "[1, 0, 0, 0], [2, 2, 12, 4], [3, 1, 0, 0], [4, 0, 11, 0]");
  // A 0 in a row fits anything. Row 3 is for a count of 1 and row 4 for another character, so both
  // drop out.
  EXPECT_EQ(Ids(CardMaster::Get(3)->GetStackItemMasters(2)), (Array<int>{1, 2}));

  Fill<SkillMaster>("Id ScoreUpRate GroupBonusCharacterIds GroupBonusRates", "[1, 40, [21, 11, 21], [5, 3, 1]]");
  EXPECT_EQ(SkillMaster::Get(1)->GetScoreUpRate({}), 40);
  // Character 21 stands twice in the bonus list, with 5 and with 1. Only the first counts: 40 + 5,
  // and 48 once character 11 adds its 3.
  EXPECT_EQ(SkillMaster::Get(1)->GetScoreUpRate({2, 3}), 45);
  EXPECT_EQ(SkillMaster::Get(1)->GetScoreUpRate({1, 2, 3}), 48);
}

TEST_F(CardMasters, RankRewardsMergeRowsAndStoryUnlocks) {
  Fill<CharacterRankRewardMaster>("Id CharacterId CharacterRank RewardId EndDate",
                                  R"([1, 0, 9, 101], [2, 12, 5, 102], [3, 11, 1, 103], [4, 0, 1, 104, "2001-01-01"])");
  Fill<CharacterEpisodeMaster>("Id CharacterId", "[7, 21], [8, 21]");
  Fill<ConditionMaster>("Id Category Value", R"([1, "UserLevel", [2]], [2, "CharacterRank", [21, 5]])");
  Fill<EpisodeMaster>("Category Id Conditions", R"(["Character", 7, [1, 2]], ["Character", 8, [1]])");

  const auto rewards = CharacterRankRewardMaster::GetList({21, 12});
  // Both ids ask for one character, yet its rewards come once. Episode 7 takes its rank 5 from its
  // condition and so stands between ranks 5 and 9; episode 8 has no rank condition and is left
  // out, as are the other character's row and the one that has ended.
  ASSERT_EQ(rewards.Select([](const auto& entry) { return entry.Reward->Id; }), (Array<int>{102, 7, 101}));
  EXPECT_EQ(rewards[1].Reward->EpisodeCategory, EpisodeCategory::Character);
}

TEST_F(CardMasters, RaritiesGroupForGachasAndSpellOutTheirStars) {
  Fill<RarityMaster>("Id Value RarityName", R"([1, 1000, "★2"], [2, 3999, "★x"], [3, 4000, "SP"], [4, 6000, ""])");
  // Whole thousands of the value, at most 4: 3999 gives 3 and 6000 gives 4. A star is repeated
  // only when a number follows it; other names stay as they are.
  EXPECT_EQ(RarityMaster::Select([](const auto& row) { return row->GachaTableId(); }), (Array<int>{1, 3, 4, 4}));
  EXPECT_EQ(RarityMaster::Select([](const auto& row) { return row->GetContinuousStarsText(); }),
            (Array<std::string>{"★★", "★x", "SP", ""}));
}

TEST_F(CardMasters, ClubItemsStrengthenTheirTargets) {
  Fill<ClubItemDetailMaster>("Id TargetType TargetId EffectValue", R"([1, "All", 0, 2.5], [2, "Parameter", 1, 2.5],
      [3, "Unit", 2, 2.5], [4, "Unit", 1, 2.5], [5, "Character", 21, 2.5], [6, "Attribute", 1, 2.5], [7, "None", 0, 1])");
  // Each parameter is cut down on its own: 25 + 24 + 0 = 49, where 2.5% of the sum would give 50.
  // Parameter targets count from 0, so 1 means the 999, which gives 24.
  EXPECT_EQ(ClubItemDetailMaster::Select(
                [](const auto& row) { return row->GetEffectDiff(CardMaster::Get(2), {1000, 999, 3}); }),
            (Array<int>{49, 24, 49, 0, 49, 0, 0}));
  EXPECT_EQ(ClubItemDetailMaster::Get({3, 0})->GetEffectString(),
            "Duskのメンバーすべてのパラメーターが<color=#f45a0c>2.5%UP</color>。");
  // A row without a target has no effect, but asking for its text is an error.
  EXPECT_THROW(ClubItemDetailMaster::Get({7, 0})->GetEffectString(), ArgumentError);
}

TEST_F(CardMasters, EventsAndTowersAddUpTheBonusesThatMatch) {
  Fill<ParameterBonusMaster>("Id TargetId Value", "[1, 0, 10], [2, 2, 5], [3, 3, 1]");
  Fill<EventSpecificBonusMaster>(
      "Event CharacterIds AttributeId CharacterMatchPointBonusValue AttributeMatchPointBonusValue "
      "AllMatchPointBonusValue "
      "CharacterMatchParameterBonus AttributeMatchParameterBonus AllMatchParameterBonus EventPointParameterBonusId "
      "EventPointParameterBaseValue EventPointParameterBonusRate EventPointParameterBonusValue",
      "[1, [12], 1, 20, 7, 100, 1, 2, 3, 1, 5000, 500, 10]");
  Fill<TowerMaster>(
      "Id AvailableCharacterIds BonusCharacterIds CharacterMatchParameterBonus BonusCardIds CardMatchParameterBonuses",
      "[1, [12], [21], 1, [1, 2, 3], [2, 3]]");
  const auto event = EventSpecificBonusMaster::Get(1);
  const auto tower = TowerMaster::Get(1);
  const auto percentsOf = [](const IParameterBonusMaster& source) {
    return CardMaster::Select([&](const auto& card) {
      // Starts with values that match no result, to show that the method sets the array rather
      // than adding to what it finds.
      Array<int> result = {9, 9, 9};
      source.GetParameterBonusPercents(card, result);
      return result;
    });
  };

  // Card 1 matches the attribute, card 2 the character and card 3 both. Card 3 also gets the bonus
  // for matching all, so its second parameter is 10 + 5 and its third 10 + 1.
  EXPECT_EQ(percentsOf(*event), (Array<Array<int>>{{0, 5, 0}, {10, 10, 10}, {10, 15, 11}}));
  // Three bonus cards have only two bonuses listed, so the third card takes the last one again.
  EXPECT_EQ(percentsOf(*tower), (Array<Array<int>>{{0, 5, 0}, {10, 10, 11}, {10, 10, 11}}));
  // The points add up in the same way: 20 + 7 + 100 = 127 for the card that matches both.
  EXPECT_EQ(CardMaster::Select([&](const auto& card) { return event->GetPointBonusPercent(card); }),
            (Array<int>{7, 20, 127}));
  EXPECT_EQ(Ids(CardMaster::Where([&](const auto& card) { return tower->IsAvailable(card); })), (Array<int>{2, 3}));
  // Card 3 matches the event in everything and still gets 0, so this bonus does not follow from
  // the matches above.
  for (const auto& [cardId, percent] : Map<int, int>{{1, 10}, {2, 12}, {3, 0}}) {
    const auto card = Card::CreatePerfectCard(cardId, CardIllustType::Normal);
    EXPECT_EQ(event->GetEventPointParameterBonusPercent(card, {1, 1, 1}), percent) << cardId;
  }
}

}  // namespace
}  // namespace Game
