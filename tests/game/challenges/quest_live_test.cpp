#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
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

  Option::Discard();
  AssistOption::Discard();
  EXPECT_EQ(Option::Current()->NoteSpeed, 4);
  EXPECT_TRUE(AssistOption::Current()->IsSimpleMode);
}

TEST(QuestMapWalk, AWalkOfMoreBlocksTakesLongerButNeverHalfASecond) {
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
  for (const Case& c : {Case{1, 24, 1.0f / 30}, Case{1, 30, 1.0f / 30}, Case{1, 60, 1.0f / 60}, Case{2.5f, 30, 2.5f / 30},
                        Case{0, 0, 0}}) {
    EXPECT_FLOAT_EQ(QuestMapBackgroundObject::TimeOf(c.Block, c.FrameRate), c.Seconds) << c.Block << " at " << c.FrameRate;
  }
}

}  // namespace
}  // namespace Game
