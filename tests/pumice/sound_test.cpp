/*
 * Plays generated tones through the sound players and checks what is heard, which cue sheets stay
 * loaded and when waits end. Tests write sheets among the built-in or downloaded files, or publish
 * them for download, and then ask for them by name. Loaded sheets are shared by all players, so
 * both fixtures reset the audio before a test starts.
 */
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"
#include "pumice/sound/music_player.h"
#include "pumice/sound/single_acb_player.h"
#include "tests/engine/audio/test_sounds.h"
#include "tests/pumice/configured_test.h"
#include "tests/pumice/download_test.h"

namespace Pumice {
namespace {

using namespace Engine::Testing;

class SoundTest : public ConfiguredTest {
 protected:
  SoundTest() { Audio::Reset(); }

  static void Install(const std::string& name, double seconds, uint64_t key = 0) {
    WriteFileAtomically(BuiltIn("plain/" + name + ".acb"), SheetFile(Tone(500, seconds), {.Name = "cue"}, key));
  }
};

TEST_F(SoundTest, ADownloadedSheetReplacesTheBuiltInOneOnReload) {
  Install("se", 1);
  SingleAcbPlayer player("se");
  const Playback old = player.Play("cue", true);
  WriteFileAtomically(Downloaded("plain/se.acb"), SheetFile(Tone(500, 1), {.Name = "new"}));
  RunSeconds(1.5f);
  // The 1 second tone is still there after 1.5, so it loops. Until the reload the old sheet
  // answers, even to a request with another key.
  EXPECT_FALSE(old.IsRemoved() || CriUtility::GetOrAddAcb("se", 99)->FindCue("new"));

  player.ReloadAcb();
  EXPECT_TRUE(old.IsRemoved());
  EXPECT_TRUE(player.Exists("new"));

  WriteFileAtomically(Downloaded("plain/se.acb"), ToBytes("damaged"));
  player.ReloadAcb();
  EXPECT_FALSE(player.Exists("new"));
  // Playing a cue that is gone gives a playback that counts as finished, so the wait ends.
  Await(CriUtility::WaitFinishedAsync(player.Play("new")), 1);
  EXPECT_FALSE(CriUtility::GetOrAddAcb("missing"));
}

class DownloadedSoundTest : public DownloadTest {
 protected:
  DownloadedSoundTest() { Audio::Reset(); }
};

// The device counts the sheet as downloaded, but it has gone meanwhile: it is fetched again as it is read, rather than
// sought among the built-in ones and not heard.
TEST_F(DownloadedSoundTest, ASheetGoneFromTheDeviceIsFetchedAgainAsItIsRead) {
  const std::string path = Config::Instance().SoundFilePath + "/song.acb";
  Stage(path, Bytes::From(SheetFile(Tone(500, 1), {.Name = "cue"})));
  Publish();
  UpdateList();
  ASSERT_TRUE(Await(_manager->DownloadAsync(path)));
  DeleteFile(Downloaded(path));

  const auto sheet = Await(CriUtility::GetOrAddAcbAsync("song"));
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->FindCue("cue"));
  EXPECT_TRUE(FileExists(Downloaded(path)));
}

TEST_F(SoundTest, ASheetReadOnAWorkerGivesWayOnlyToOneThatCanPlay) {
  Install("song", 1, 7);
  auto reading = CriUtility::GetOrAddAcbAsync("song", 7);
  // Added without the key while the worker still reads, this sheet takes the name but cannot play,
  // so the worker's sheet replaces it.
  const auto locked = CriUtility::GetOrAddAcb("song");
  const auto read = Await(reading);
  EXPECT_TRUE(read->IsPlayable());
  EXPECT_EQ(Audio::GetCueSheet("song"), read);
  EXPECT_NE(read, locked);

  Audio::RemoveCueSheet("song");
  reading = CriUtility::GetOrAddAcbAsync("song", 7);
  // This time the sheet added meanwhile can play, so it stays and the awaited read returns it.
  const auto playing = CriUtility::GetOrAddAcb("song", 7);
  EXPECT_EQ(Await(reading), playing);
  EXPECT_FALSE(Await(CriUtility::GetOrAddAcbAsync("missing")));
  EXPECT_FALSE(Await(CriUtility::GetOrAddAcbAsync("../song")));
}

TEST_F(SoundTest, MusicKeepsTwoSheetsAndIgnoresTheCueThatPlays) {
  for (const char* name : {"A", "B", "C"}) Install(name, 1);
  BGMPlayer bgm;
  EXPECT_TRUE(bgm.Play("A") && bgm.Play("B"));
  EXPECT_TRUE(Audio::GetCueSheet("A"));
  // C pushes out A, the older of the two sheets kept, and B plays again from the one that stayed.
  EXPECT_TRUE(bgm.Play("C") && bgm.Play("B"));
  EXPECT_FALSE(Audio::GetCueSheet("A"));
  EXPECT_TRUE(Audio::GetCueSheet("C"));

  EXPECT_FALSE(bgm.Play("B") || bgm.Play("B", 5) || bgm.Play("missing"));
  bgm.Stop();
  bgm.Replay();
  RunFrames();
  EXPECT_EQ(bgm.GetStatus(), AudioPlayerStatus::Playing);
}

TEST_F(SoundTest, MusicCrossFadesIntoItsBeginningWhateverThePauses) {
  // The first half is positive and the second negative, so the output tells which is heard.
  std::vector<float> samples(FramesIn(2), -0.5f);
  std::fill_n(samples.begin(), FramesIn(1), 0.5f);
  WriteFileAtomically(BuiltIn("plain/loop.acb"), SheetFile(samples));
  const auto heardAfter = [](float seconds) {
    RunSeconds(seconds);
    return Listen(0.006).back().Left;
  };

  BGMPlayer bgm;
  bgm.SetFadeTime(500);
  bgm.Play("loop");
  EXPECT_NEAR(heardAfter(1.2f), -0.5f, 0.01f);
  bgm.TogglePause(true);
  EXPECT_EQ(heardAfter(5), 0);
  bgm.TogglePause(false);
  // Paused time does not count: 1.2 + 0.2 = 1.4 seconds, just before the fade that begins 0.5
  // seconds before the end at 2.
  EXPECT_NEAR(heardAfter(0.2f), -0.5f, 0.01f);
  // At about 1.73 seconds the fade is near its middle, where -0.5 and 0.5 almost cancel.
  EXPECT_NEAR(heardAfter(0.33f), 0, 0.1f);
  EXPECT_NEAR(heardAfter(0.5f), 0.5f, 0.01f);
  // Passes begin 1.5 seconds apart, so 1.5 seconds later the same place is heard.
  EXPECT_NEAR(heardAfter(1.5f), 0.5f, 0.01f);
  bgm.Stop();
  EXPECT_EQ(heardAfter(3), 0);
}

TEST_F(SoundTest, TheSongClockTrailsByTheLatencyAndNeverRunsBack) {
  Install("song", 3, 42);
  const auto music = New<MusicPlayer>();
  music->Latency = 0.1f;
  const auto playing = music->Play("song", 0, 1.5f, 42);
  RunSeconds(1);
  // Started at 1.5, after 1 second the song is at 2.5; less the latency of 0.1 that is 2.4, or 0.8
  // of its 3 seconds.
  EXPECT_NEAR(music->Time, 2.4f, 0.006f);
  EXPECT_NEAR(music->NormalizedTime(), 0.8f, 0.002f);
  // Even at the song's end this gives 3 - 1 = 2, behind the 2.4 already shown, so the clock holds.
  music->Latency = 1;
  Await(playing, 32);
  EXPECT_NEAR(music->Time, 2.4f, 0.006f);
}

TEST_F(SoundTest, AVoiceCutsOffTheOneBeforeAndMovesTheLips) {
  Install("voice", 0.5);
  VoicePlayer voice("voice");
  const Playback first = voice.Play("cue");
  const Playback second = voice.Play("cue");
  RunSeconds(0.2f);
  EXPECT_TRUE(first.IsRemoved());
  // A sine of amplitude 0.5 has an RMS of 0.5 / √2, about 0.354.
  EXPECT_NEAR(voice.GetRms(), 0.354f, 0.02f);
  Await(CriUtility::WaitFinishedAsync(second), 20);
  EXPECT_EQ(voice.GetRms(), 0);
}

}  // namespace
}  // namespace Pumice
