/*
 * Checks that stored settings stay usable and are reported properly: an old record is migrated,
 * changes are sorted into mission targets, and assist settings are packed into a status code.
 */
#include "game/app/settings/option.h"

#include <gtest/gtest.h>

#include "engine/serialization/json.h"
#include "game/app/settings/assist_option.h"
#include "shared/services/mission_service.h"

namespace Game {
namespace {

TEST(Option, AnOldOrDamagedRecordIsMadeUsable) {
  const auto option = JsonSerializer::Deserialize<Ref<Option>>(
      R"({"Version": 0, "ShowFastSlow": false, "InGameFrameRateIndex": 3, "ResolutionIndex": -1, "Volumes": [0.1]})");
  // The old switch turned off becomes a border of None. Indexes out of range, above or below, fall
  // back to 0, and the short volume list keeps its 0.1 and is filled up with the default.
  option->MigrateAsync().Result();
  EXPECT_EQ(option->ShowFastSlowBorder, Evaluation::None);
  EXPECT_EQ(option->JustPerfectViewType, JustPerfectViewType::On);
  EXPECT_EQ(option->InGameFrameRateIndex, 0);
  EXPECT_EQ(option->ResolutionIndex, 0);
  EXPECT_EQ(option->Volumes.Take(2), (Array{0.1f, Option::DefaultVolume}));
}

TEST(Option, OnlyMarkedChangesCountForMissionsAndEachKindOnce) {
  Option before, after;
  after.Volumes[0] = 0;
  // A volume is no marked setting, so changing it counts for no mission.
  EXPECT_TRUE(after.ChangedTargets(before).IsEmpty());
  after.Mirror = true;
  after.LaneLift = 10;
  after.NotesDesignType = 1;
  // Mirror and LaneLift share one target, which is listed once; the note design has its own.
  EXPECT_EQ(after.ChangedTargets(before), (Array{MissionTarget::ChangeLiveSettings, MissionTarget::ChangeNoteDesign}));
  EXPECT_NEAR(after.TapScale(), 1.02408f, 1e-5);
}

TEST(AssistOption, ModesOverrideTheSwitches) {
  AssistOption assist;
  assist.SetStatusCode(9);
  EXPECT_EQ(assist.StatusCode(), 9);
  assist.IsSimpleMode = true;
  // A mode replaces the code 9 set through the switches: simple mode gives 1 and full auto 14.
  EXPECT_EQ(assist.StatusCode(), 1);
  assist.IsSimpleMode = false;
  assist.IsFullAuto = true;
  EXPECT_EQ(assist.StatusCode(), 14);
}

}  // namespace
}  // namespace Game
