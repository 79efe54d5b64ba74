/*
 * Checks three parts of the result screen: the chart of tap timings, the gains in experience and
 * affection, and the recommended songs. The chart is really shown and animated, then read back
 * from its bars' heights and colours. The other two run on small master tables and a made-up
 * player, who must be set before the model or the selector is called because both read it from
 * shared state. The fixture clears that player again after each test.
 */
#include "game/app/player_updates.h"
#include "game/live/live_start_info.h"
#include "game/live/solo_live_mode.h"
#include "game/live_result/exp/live_result_exp_model.h"
#include "game/live_result/recommend/recommend_music_selector.h"
#include "game/live_result/score/live_result_tap_timing_view.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_rank_reward_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

TEST(TapTiming, AGapOnABoundBelongsToTheBucketBelow) {
  // Three bounds make two buckets: -0.5 and 0 fall in the first, 0.5 and 1 in the second. The gap
  // on the lowest bound has no bucket below it and the 2 lies beyond the last, so neither is
  // counted.
  EXPECT_EQ(LiveResultTapTimingView::CountBetween({-1, 0, 1}, {-1, -0.5f, 0, 0.5f, 1, 2}), Array<int>({2, 2}));
}

class TapTimingChartTest : public UiTest {
 protected:
  /// The heights of the result's chart after it has drawn these gaps, from the latest bar to the earliest.
  Array<float> BarsAfter(const Array<float>& gaps) {
    // Shown afresh for every call, so no bar keeps a height from the gaps before.
    Show(R"(<TapTimingChart name="Chart" size="800 300"/>)");
    const auto chart = Get<LiveResultTapTimingView>("Chart");
    Await(chart->AnimateAsync(gaps), 300);
    Array<float> heights;
    const auto bars = Get<Transform>("bars");
    // The first is the axis; the hidden original of the bars stays hidden.
    for (int index = 1; index < bars->ChildCount(); ++index) {
      const auto bar = bars->GetChild(index);
      // The vertical scale is the height, with 1 for a full bar.
      if (bar->GetGameObject()->IsActiveSelf()) heights.Add(bar->LocalScale().y);
    }
    return heights;
  }
};

TEST_F(TapTimingChartTest, EveryJudgedTapRaisesABarOnItsSide) {
  // From a Perfect to the far end of a Bad, late (negative) and early.
  for (const float gap : {-0.16f, -0.13f, -0.1f, -0.02f, 0.0f, 0.02f, 0.1f, 0.13f, 0.16f}) {
    SCOPED_TRACE(gap);
    // Equal gaps all fall in one bucket, so exactly one bar must rise, and to its full height.
    const auto bars = BarsAfter({gap, gap, gap});
    ASSERT_GE(bars.Count(), 3);
    const int raised = bars.FindIndex([](float height) { return height > 0.99f; });
    ASSERT_GE(raised, 0) << "no bar for the taps";
    const int middle = bars.Count() / 2;
    // Bars count from the latest, so late taps stand before the middle. A gap of 0 is on neither
    // side and is only checked for having a bar.
    if (gap < -0.01f) EXPECT_LT(raised, middle);
    if (gap > 0.01f) EXPECT_GT(raised, middle);
    EXPECT_EQ(bars.Count([](float height) { return height > 0.01f; }), 1);
  }
}

TEST_F(TapTimingChartTest, TheMostTapsMakeTheTallestBar) {
  // Mostly late Goods, with a Perfect and two early Greats: the late bar is the full one.
  const auto bars = BarsAfter({-0.13f, -0.13f, -0.13f, -0.13f, -0.13f, -0.13f, -0.13f, -0.13f, 0.0f, 0.06f, 0.06f});
  // Heights are relative to the fullest bar. With eight late taps, the two early ones reach at
  // most 2 / 8 = 0.25, which is under the 0.3 allowed below.
  const float highest = bars.Max();
  EXPECT_FLOAT_EQ(highest, 1.0f);
  EXPECT_LT(bars.FindIndex([highest](float height) { return height == highest; }), bars.Count() / 2);
  EXPECT_LT(bars.Where([highest](float height) { return height < highest; }).Max(), 0.3f);
}

TEST_F(TapTimingChartTest, EachBarIsColouredAsThePercentageItsTapsCountIn) {
  // Taps just outside the middle band and just inside it, on either side.
  for (const float gap : {-0.16f, -0.03f, -0.0245f, -0.02f, 0.0f, 0.02f, 0.0245f, 0.03f, 0.16f}) {
    SCOPED_TRACE(gap);
    // A single tap makes its own judgement 100%, so the label with that text is the one whose
    // colour the bar must have.
    BarsAfter({gap});
    const auto bars = Get<Transform>("bars");
    Ref<Image> raised;
    for (int index = 1; index < bars->ChildCount(); ++index) {
      const auto bar = bars->GetChild(index);
      if (bar->GetGameObject()->IsActiveSelf() && bar->LocalScale().y > 0.99f) raised = bar->GetComponent<Image>();
    }
    // Both the bar and the label must have been found before their colours are compared.
    ASSERT_TRUE(raised);
    Ref<Text> whole;
    for (const auto& text : Get<LiveResultTapTimingView>("Chart")->GetComponentsInChildren<Text>()) {
      if (text->GetText() == "100%") whole = text;
    }
    ASSERT_TRUE(whole);
    EXPECT_EQ(raised->GetColor(), whole->GetColor());
  }
}

class LiveResultExp : public MasterTest {
 protected:
  // The player is shared by all tests, so it must not outlive the one that set it.
  ~LiveResultExp() override { Player::SetData(nullptr); }

  static Ref<Card> CardWith(int id, int affection) {
    const auto card = Card::CreateMinimumCard(id, CardIllustType::Normal);
    card->Affection = affection;
    return card;
  }
};

TEST_F(LiveResultExp, GoesByUnitIdAndSkipsCardsThatAreNotOwned) {
  FillCards();
  Fill<UnitMaster>("Id CanTraining", "[1, true], [2, false], [7, true]");
  Fill<UserExpMaster>("Level TotalExp", "[1, 0], [2, 100]");
  Fill<UnitExpMaster>("Level TotalExp", "[1, 0], [2, 100]");
  Fill<PassiveSkillMaster>("Id", "[0]");
  Fill<CardAffectionRewardMaster>("Id Affection Category RewardId Amount",
                                  R"([1, 10, "Stock", 5, 100], [2, 20, "Stock", 6, 200], [3, 50, "Stock", 7, 300])");
  for (MasterTable* table :
       {&CharacterRankRewardMaster::Table(), &CharacterEpisodeMaster::Table(), &EpisodeMaster::Table()}) {
    // Empty tables, loaded so that lookups find no rows in them.
    table->LoadJson("[]");
  }
  const auto user = New<UserResponse>();
  user->Profile = New<UserProfile>();
  user->Profile->Level = Level::Create(1, 90);
  user->Inventory = New<Inventory>();
  // The player owns card 1 only; the result below also brings card 3.
  user->Cards().Add(1, CardWith(1, 5));
  // Added out of order, and with unit 2 that cannot train: the model must list 1 and 7, sorted by
  // id.
  for (const int unitId : {7, 2, 1}) user->UnitLevels.Add(unitId, Level::Create(1));
  Player::SetData(user);

  LiveResult result;
  result.ModifiedUserLevel = Level::Create(2, 100);
  result.Cards = {CardWith(1, 25), CardWith(3, 25)};
  // Only unit 7 gains a level, so unit 1 must appear without a level up.
  result.ModifiedUnits.Add(7, Level::Create(2, 100));
  // Building the model also writes the new affection to the player's card, so the player must be
  // set before and is checked afterwards.
  const LiveResultExpModel model(LiveStartInfo(New<SoloLiveMode>()), result);

  EXPECT_TRUE(model.UserModel->IsLevelUp());
  EXPECT_EQ(model.UnitModels.Keys(), Array<int>({1, 7}));
  EXPECT_FALSE(model.UnitModels[1]->IsLevelUp());
  EXPECT_TRUE(model.UnitModels[7]->IsLevelUp());
  // Affection goes from 5 to 25 and passes the steps at 10 and 20, but not the one at 50.
  EXPECT_EQ(Ids(model.AffectionRewards), Array<int>({5, 6}));
  EXPECT_EQ(model.CardAffectionModels[1]->GetExp(), 0);
  // The card that is not owned is skipped and must not be added to the player's.
  EXPECT_EQ(user->Cards().Keys(), Array<int>({1}));
  EXPECT_EQ(user->Cards()[1]->Affection, 25);
}

// Takes over the clearing of the player and the master tables.
class Recommendations : public LiveResultExp {};

TEST_F(Recommendations, EndWhenTheRulesRunDry) {
  FillCards();
  Fill<MusicMaster>("Id Unit Category", "[2, 1, 1], [3, 1, 1], [4, 2, 1], [5, 2, 1], [6, 3, 1]");
  Fill<ChartMaster>("Id Music", "[21, 2], [31, 3], [41, 4], [51, 5], [61, 6]");
  Fill<ChartNoteCountMaster>("ChartId Section",
                             R"([21, "Full"], [31, "Full"], [41, "Full"], [51, "Full"], [61, "Full"])");
  Fill<MusicMixMaster>("Music Section", R"([2, "Middle"], [3, "Middle"], [4, "Middle"], [5, "Middle"], [6, "Middle"])");
  // The first rule has a text to fill in, the second is blank, so the reason tells which of them
  // supplied a song.
  Fill<MusicRecommendMaster>("Id Description IsClientOnly IsInsurance",
                             R"([10, "By {0}", false, true], [77, "", true, true])");
  const auto user = New<UserResponse>();
  user->Inventory = New<Inventory>();
  // All the songs are owned, so a short list cannot be put down to missing ones.
  user->Musics().AddRange(Array<int>{2, 3, 4, 5, 6});
  Player::SetData(user);
  const auto fromServer = New<RecommendMusicInfo>();
  fromServer->MusicId = 4;

  // Song 5 shares its unit with the server's song, and the unit of song 6 is special.
  const auto songs = RecommendMusicSelector::Fill(ChartMaster::Get(21), {fromServer}, 4);
  // Four are asked for and two come back. The server's song 4 leads, 2 is the song just played,
  // and 5 and 6 are ruled out by their units, so only 3 is left. The list stays short rather than
  // repeating a song.
  EXPECT_EQ(songs.Select([](const auto& song) { return song->MusicId; }), Array<int>({4, 3}));
  EXPECT_EQ(songs.Last()->Reason, "By Dawn");
}

}  // namespace
}  // namespace Game
