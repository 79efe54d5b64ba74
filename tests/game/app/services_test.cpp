/*
 * Tests several app services against the test device's folders and save data: wave files and
 * recording, screenshots and movies, reminders, the stamp picker, and the links of missions. The
 * shared fixture sets up how save data is encrypted and serialized, which the stamp test relies on
 * to write with one object and read with another. Failure paths count as much as results here, as
 * a failed service must also leave the screen and its objects in order.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "game/app/notifications/local_notification_manager.h"
#include "game/app/sharing/screen_shot_utility.h"
#include "game/app/sound/audio_recorder.h"
#include "game/masters/common/command_master.h"
#include "game/masters/missions/mission_master.h"
#include "game/missions/mission_detail_popup.h"
#include "game/stamps/stamp_select_model.h"
#include "game/ui/movie/movie_player.h"
#include "game/ui/widgets/screen_tap_effect_controller.h"
#include "pumice/asset_management/master_loader.h"
#include "pumice/config.h"
#include "pumice/save_data/save_data_manager.h"
#include "pumice/serializers/serializer.h"
#include "tests/support/frames.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

class AppServicesTest : public SceneTest {
 protected:
  AppServicesTest() {
    Config config;
    config.SaveDataCryptoKey.SetValue(std::string(43, 'A') + "=");
    // The config has to be installed before SetCipherFromConfig, which takes its key from it.
    Config::SetInstance(config);
    SaveDataManager::SetCipherFromConfig();
    SaveDataManager::SetSerializer<JsonUtilitySerializer>();
  }
  // Tests load rows into static master tables, so these are emptied to keep them from the next
  // test.
  ~AppServicesTest() override { MasterLoader::ClearCacheAll(); }

  TestDevice _device;
};

TEST_F(AppServicesTest, AWaveFileHasItsSizesAndClippedSamples) {
  WaveFileCreator writer(Folders::PersistentData() + "/take", 2, 48000);
  // One array per channel, two frames in all. The file interleaves them, so its order is 1.0,
  // -1.0, -1.5, 0.99999. With a scale of 32767, -1.0 becomes -32767, -1.5 is clipped to -32768,
  // and 0.99999 is cut down to 32766.
  writer.CapturePcm(std::array{1.0f, -1.5f}, std::array{-1.0f, 0.99999f});
  writer.StopAndWrite();
  const auto file = ReadFile(Folders::PersistentData() + "/take.wav");
  using namespace std::string_literals;
  // Four 16-bit samples make 8 bytes of data, and the RIFF size is 36 + 8 = 44. The s suffix keeps
  // the zero bytes, at which a plain literal would end.
  EXPECT_EQ(std::string(file.begin(), file.end()),
            "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x80\xBB\0\0\0\xEE\2\0\4\0\x10\0data\x08\0\0\0"
            "\xFF\x7F\x01\x80\0\x80\xFE\x7F"s);
}

TEST_F(AppServicesTest, ARecordingIsAsLongAsItRan) {
  const auto buttons = Resources::Instantiate<RecordingADX2OnRuntime>("AudioRecorder");
  buttons->OnRecordStart();
  RunSeconds(1);
  buttons->OnRecordStop();
  const auto size =
      std::filesystem::file_size(buttons->GetComponent<CriAtomRecorderInstance>()->GetCreatedFileFullPath());
  // One second of 16-bit stereo at 48000 Hz is 192000 bytes. The tolerance of 8000 is about 0.04
  // seconds, room for the header and for recording that stops on a frame.
  EXPECT_NEAR(static_cast<double>(size), 48000 * 4, 8000);
}

TEST_F(AppServicesTest, AFailedScreenshotOrMovieEndsAndCleansUp) {
  // A folder in the picture's place gives way to it; a picture that cannot be written fails, and the ripples return.
  std::filesystem::create_directories(Folders::PersistentData() + "/screenshot.png/occupied");
  // The folder in the way is not empty, so a plain remove would not clear it.
  EXPECT_TRUE(std::filesystem::is_regular_file(Await(ScreenShotUtility::CaptureAsync())));
  std::filesystem::create_directories(Folders::PersistentData() + "/screenshot.png.partial/occupied");
  EXPECT_THROW(Await(ScreenShotUtility::CaptureAsync()), IoError);
  // The ripples are switched off for a capture, and they have to come back even when it throws.
  EXPECT_FALSE(ScreenTapEffectController::Disabled);

  const auto player = Resources::Instantiate<MoviePlayer>("MoviePlayer");
  EXPECT_THROW(Await(player->PlayAsync("missing.usm")), IoError);
  // The failed player destroys itself, and a frame has to pass before it counts as gone.
  RunFrames();
  EXPECT_FALSE(IsAlive(player));
  TakeErrors();
}

TEST_F(AppServicesTest, RemindersKeepToThePlayersWishes) {
  const auto wishes = New<LocalNotificationSaveData>();
  wishes->DisabledKinds = {LocalNotificationKind::Retention24h};
  wishes->MidnightDisabled = true;
  const DateTime dawn(2030, 1, 1, 6, 0, 0);
  // Six o'clock sharp is already allowed, and one second earlier is still night. The 24-hour
  // reminder is refused at that same allowed time, so its refusal comes from DisabledKinds alone.
  EXPECT_TRUE(wishes->Allows(LocalNotificationKind::VoltageMax, dawn));
  EXPECT_FALSE(wishes->Allows(LocalNotificationKind::VoltageMax, dawn.AddSeconds(-1)));
  EXPECT_FALSE(wishes->Allows(LocalNotificationKind::Retention24h, dawn));
}

TEST_F(AppServicesTest, TheStampPickerRemembersAPageOfHistoryAndAnOlderRecordsTab) {
  StampMaster::Table().LoadJson(R"([{"Id": 1}, {"Id": 2}, {"Id": 3}])");
  const auto older = New<StampSelectSaveData>();
  older->LastSelectCategory = StampTabCategory(2);
  // Saved before the model is made, since the model takes its starting tab from the saved record.
  // The stored number 2 has to open as Favorites.
  older->Save();

  const auto model = New<StampSelectModel>(3);
  // The history keeps three entries, newest first, without repeats: after 99 it is 99, 3, 2, and
  // after the second 2 it is 2, 99, 3. Stamp 99 has no master, so it takes up a place but is left
  // out when read, which gives 2, 3.
  for (const int id : {1, 2, 3, 99, 2}) model->AddHistory(id);

  // A second model shows that the history was saved and not just held in memory.
  const auto later = New<StampSelectModel>(3);
  EXPECT_EQ(later->SelectedCategory().Value(), StampTabCategory::Favorites);
  EXPECT_EQ(later->GetStampHistory().Select([](const auto& stamp) { return stamp->Id; }), Array<int>({2, 3}));
}

TEST_F(AppServicesTest, AMissionsLinkCarriesItsSongOrItsArgument) {
  CommandMaster::Table().LoadJson(
      R"([{"Id": 1, "Command": "scene:SingleMusicSelect"}, {"Id": 2, "Command": "scene:GachaTop"}])");
  // Mission 1 has a second condition value, the song 123, which goes into the link ahead of its
  // argument 9. Mission 2 has one condition value and falls back to the argument. Mission 3 has
  // the same two values as the first, but its command is not the song selection, so the command
  // stays bare.
  MissionDetailMaster::Table().LoadJson(R"([
      {"Id": 1, "CommandMasterPrimaryKey": 1, "ConditionId": 1030002, "ConditionValues": [5, 123], "CommandArgument": "9"},
      {"Id": 2, "CommandMasterPrimaryKey": 1, "ConditionValues": [5], "CommandArgument": "9"},
      {"Id": 3, "CommandMasterPrimaryKey": 2, "ConditionValues": [5, 123]}])");
  EXPECT_EQ(GetMissionCommand(MissionDetailMaster::Get(1), nullptr), "scene:SingleMusicSelect,123,3");
  EXPECT_EQ(GetMissionCommand(MissionDetailMaster::Get(2), nullptr), "scene:SingleMusicSelect,9");
  EXPECT_EQ(GetMissionCommand(MissionDetailMaster::Get(3), nullptr), "scene:GachaTop");
}

}  // namespace
}  // namespace Game
