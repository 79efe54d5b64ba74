/*
 * Checks the rules around a quest live: presets laid over the player's options, the timing of the
 * map's walk and scenery, and the option text shown before the start. The preset test needs save
 * data and masters, and relies on the options being stored before the preset is applied. The
 * others call static functions with plain values and need no fixture.
 */
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/challenges/quest/quest_check_popup.h"
#include "game/challenges/quest/quest_live_presenter.h"
#include "game/challenges/quest/quest_map_background_object.h"
#include "game/challenges/quest/quest_map_presenter.h"
#include "game/masters/challenges/quest_masters.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

class QuestLiveTest : public MasterTest {
 protected:
  QuestLiveTest() { SetUpSaveData(); }
  TestDevice _device;
};

// The preset names only some settings: those change for the block's live, and the player's own come back after it.
TEST_F(QuestLiveTest, ABlocksPresetsOverwriteOnlyWhatTheyNameAndTheStoredSettingsReturn) {
  Fill<OptionPresetMaster>("Id Data", R"([1, "{\"NoteSpeed\":10,\"NoteSize\":1.2}"])");
  // Status code 0 turns simple mode off, against the player's stored choice of on.
  Fill<AssistOptionPresetMaster>("Id StatusCode", "[1, 0]");
  Fill<QuestBlockMaster>("Id OptionPrimaryKey AssistOptionPrimaryKey", "[1, 1, 1]");
  Option::Current()->NoteSpeed = 4;
  Option::Current()->LaneAlpha = 0.3f;
  Option::Current()->Save();
  AssistOption::Current()->IsSimpleMode = true;
  AssistOption::Current()->Save();

  QuestLivePresenter::ApplyPresets(*QuestBlockMaster::Get(1));
  EXPECT_EQ(Option::Current()->NoteSpeed, 10);
  EXPECT_FLOAT_EQ(Option::Current()->NoteSize, 1.2f);
  EXPECT_FLOAT_EQ(Option::Current()->LaneAlpha, 0.3f) << "a setting that the preset leaves alone";
  EXPECT_FALSE(AssistOption::Current()->IsSimpleMode);

  // Applying a preset changes the current options but not the stored ones. Discarding drops the
  // changed objects, so the next Current() reads the player's own values again: speed 4, not 10.
  Option::Discard();
  AssistOption::Discard();
  EXPECT_EQ(Option::Current()->NoteSpeed, 4);
  EXPECT_TRUE(AssistOption::Current()->IsSimpleMode);
}

TEST(QuestMapWalk, AWalkOfMoreBlocksTakesLongerButNeverHalfASecond) {
  // The values fit 0.5 * n / (n + 2): 1/6, 2/8 and 3/10 of a second, then about 0.476 for 40
  // blocks, approaching the half second without reaching it.
  EXPECT_NEAR(QuestMapBlockListView::WalkSeconds(1), 0.167f, 0.001f);
  EXPECT_NEAR(QuestMapBlockListView::WalkSeconds(2), 0.25f, 0.001f);
  EXPECT_NEAR(QuestMapBlockListView::WalkSeconds(3), 0.3f, 0.001f);
  EXPECT_LT(QuestMapBlockListView::WalkSeconds(40), 0.5f);
}

TEST(QuestMapWalk, TheSceneryShowsAFrameForEachBlockAtThirtyASecondOrMore) {
  struct Case {
    float Block;
    int FrameRate;
    float Seconds;
  };
  // The time is the block divided by the frame rate, with rates under 30 counted as 30. That also
  // covers a rate of 0, which gives 0 instead of a division by zero. Fractional blocks occur while
  // the road is between two stones.
  for (const Case& c : {Case{1, 24, 1.0f / 30}, Case{1, 30, 1.0f / 30}, Case{1, 60, 1.0f / 60},
                        Case{2.5f, 30, 2.5f / 30}, Case{0, 0, 0}}) {
    EXPECT_FLOAT_EQ(QuestMapBackgroundObject::TimeOf(c.Block, c.FrameRate), c.Seconds)
        << c.Block << " at " << c.FrameRate;
  }
}

// The check's option tab: headings and their lines in the order written; a value that is not text costs only its own.
TEST(QuestCheckOptions, EachHeadingKeepsItsLinesAndALineWithoutTextShowsItsNameAlone) {
  using Lines = Array<std::pair<std::string, Array<std::pair<std::string, std::string>>>>;
  struct Case {
    const char* Json;
    Lines Expected;
  };
  // Numbers, booleans and null leave the value empty but keep the line. A heading whose value is
  // not an object is dropped, while an empty object keeps its heading. Empty input, malformed JSON
  // and a root that is an array give no headings at all.
  const Case cases[] = {
      {R"({"ノーツ": {"速さ": "10", "大きさ": "1.3"}, "演出": {"カットイン": "OFF"}})",
       {{"ノーツ", {{"速さ", "10"}, {"大きさ", "1.3"}}}, {"演出", {{"カットイン", "OFF"}}}}},
      {R"({"ノーツ": {"速さ": 10, "大きさ": "1.3", "分離": true, "色": null}})",
       {{"ノーツ", {{"速さ", ""}, {"大きさ", "1.3"}, {"分離", ""}, {"色", ""}}}}},
      {R"({"ノーツ": {}, "演出": "OFF", "レーン": {"濃さ": "90%"}})", {{"ノーツ", {}}, {"レーン", {{"濃さ", "90%"}}}}},
      {"", {}},
      {"{ not json", {}},
      {R"(["速さ", "10"])", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(QuestCheckPopup::DescriptionLines(c.Json), c.Expected) << c.Json;
}

}  // namespace
}  // namespace Game
