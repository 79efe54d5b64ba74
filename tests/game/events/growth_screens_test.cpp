/*
 * Checks the plain rules behind the growth event's screens: how changed numbers in a skill text
 * are coloured, how lost and gained skill effects share rows, which deck slots a recommendation
 * changes, and which titles are cut from achievement names. The helpers are called directly on
 * values, so no screen is built. Only the last test reads master rows, and it alone runs on the
 * MasterTest fixture.
 */
#include "game/events/growth/event_growth_deck_edit.h"
#include "game/events/growth/event_growth_module.h"
#include "game/events/growth/event_growth_overwrite.h"
#include "game/ui/card/skill_parameter.h"
#include "game/masters/missions/achievement_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

// Sets the id and nothing else. Id 0 stands for an empty slot in the deck test.
Ref<GrowthActionCard> ActionCard(int cardId) {
  const auto card = New<GrowthActionCard>();
  card->CardId = cardId;
  return card;
}

TEST(GrowthOverwriteTexts, ANumberIsColouredWholeAndWhatSurroundsItStaysOutside) {
  struct Case {
    const char* Text;
    int Value;
    float Seconds;
    const char* Expected;
  };
  // The sign of a change picks the colour: #F91787 above zero, #FFFFFF at zero, #449EBC below.
  // Value goes with the number before the percent sign and Seconds with the one before 秒, so in
  // the second row 20 stays white while +0.5 colours 6.75.
  const Case cases[] = {
      {"30%(5秒)", 10, 0, "<color=#F91787>30</color>%(<color=#FFFFFF>5</color>秒)"},
      // The decimal point belongs to the number.
      {"20%(6.75秒)", 0, 0.5f, "<color=#FFFFFF>20</color>%(<color=#F91787>6.75</color>秒)"},
      {"12%(4.5秒)", -3, -1, "<color=#449EBC>12</color>%(<color=#449EBC>4.5</color>秒)"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Text);
    EXPECT_EQ(ColourSkillText(each.Text, each.Value, each.Seconds), each.Expected);
  }
  EXPECT_EQ(ColourNumber("3回", 1), "<color=#F91787>3</color>回");
  // A text without digits comes back untouched, even for a rise.
  EXPECT_EQ(ColourNumber("---", 1), "---");
}

TEST(GrowthOverwriteComparison, LostEffectsPairWithGainedOnesAndUnchangedOnesComeLast) {
  using enum SkillType;
  // Old and new values, in the order of GetParameterDifference: recovery, combo support, score up, perfect score up.
  const auto rows = [](std::array<int, 4> before, std::array<int, 4> after) {
    // The new values go in first and the old ones second, the reverse of this lambda's own order.
    // Swapping them would turn each loss into a gain.
    return SkillComparisonRows(GetParameterDifference(
        {.RecoveryValue = after[0], .ComboSupportCount = after[1], .ScoreUpRate = after[2], .PerfectScoreUpRate = after[3]},
        {.RecoveryValue = before[0], .ComboSupportCount = before[1], .ScoreUpRate = before[2],
         .PerfectScoreUpRate = before[3]}));
  };
  // A row holds the lost effect, the gained one and whether the value is unchanged.
  EXPECT_EQ(rows({0, 0, 20, 0}, {0, 3, 0, 0}), (Array<SkillComparisonRow>{{ScoreUp, ComboSupport, false}}))
      << "score up lost, combo support gained: one row";
  // Several losses and gains pair in order: the first lost with the first gained, the second with
  // the second.
  EXPECT_EQ(rows({400, 3, 0, 0}, {0, 0, 20, 10}),
            (Array<SkillComparisonRow>{{Recovery, ScoreUp, false}, {ComboSupport, PerfectScoreUp, false}}));
  EXPECT_EQ(rows({400, 3, 20, 0}, {500, 3, 0, 0}),
            (Array<SkillComparisonRow>{{Recovery, Recovery, false}, {ScoreUp, ScoreUp, false},
                                       {ComboSupport, ComboSupport, true}}))
      << "changed, then lost without a gain to pair with, then unchanged";
  EXPECT_EQ(rows({0, 0, 0, 0}, {0, 0, 0, 0}), Array<SkillComparisonRow>{});
  // Values are padded to four digits, longer ones are kept whole, and zero becomes dashes instead
  // of 0000.
  EXPECT_EQ(ParameterValueText(12), "0012");
  EXPECT_EQ(ParameterValueText(12345), "12345");
  EXPECT_EQ(ParameterValueText(0), "---");
}

TEST(GrowthActionCardDeck, AShortRecommendationEmptiesTheLaterSlotsThatWouldRepeatIt) {
  const Array<Ref<GrowthActionCard>> deck = {ActionCard(1), ActionCard(2), ActionCard(3), ActionCard(4), ActionCard(0)};
  const Array<Ref<GrowthActionCard>> recommended = {ActionCard(4), ActionCard(9)};
  // The result lists only the slots to change, as slot and card. Slot 4 is already empty and so is
  // not in it.
  const auto slots = EventGrowthActionCardDeckEditPresenter::RecommendedSlots(deck, recommended);
  // Slots 0 and 1 take the recommendation; slot 3 held card 4, now in slot 0; slot 2 keeps card 3.
  EXPECT_EQ(slots.Select([](const auto& slot) { return std::pair(slot.first, slot.second->CardId); }),
            (Array<std::pair<int, int>>{{0, 4}, {1, 9}, {3, 0}}));
}

using GrowthAchievements = MasterTest;

TEST_F(GrowthAchievements, TheTitlesBetweenTheBracketsOfTheClearedOnesRunTogetherInTheOrderOfTheirIds) {
  // Title 5 has no brackets and adds nothing, so ids 7, 5, 3 give A from 3, then B from 7. Title 9
  // is never asked for and must not appear.
  Fill<AchievementMaster>("Id Title", R"([7, "【B】十回勝とう【C】"], [3, "【A】一回勝とう"], [5, "括弧のない称号"], [9, "【D】"])");
  EXPECT_EQ(EventGrowthInfoView::AchievementTitles({7, 5, 3}), "AB") << "only the first pair of each, by id";
  EXPECT_EQ(EventGrowthInfoView::AchievementTitles({5, 42}), "") << "none enclosed, and none of that id";
  EXPECT_EQ(EventGrowthInfoView::AchievementTitles({}), "");
}

}  // namespace
}  // namespace Game
