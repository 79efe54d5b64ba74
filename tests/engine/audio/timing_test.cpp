/*
 * Checks that what is heard agrees with the time a playback reports. Most tests reset the engine,
 * start a player, advance by hand and look for the sound's position in the collected frames. The
 * click tests share a looping song whose bursts lie on known beats, so the reported time at a
 * burst shows the error directly. The later tests cover the clock that follows a device's requests
 * and playback in real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer/output_clock.h"
#include "tests/engine/audio/test_sounds.h"

namespace Engine::Testing {
namespace {

// In seconds, as the playback's reported time is; WorstClickError takes it off before comparing
// with the beat.
constexpr double Latency = AudioPlayer::TimeStretchLatencyMs / 1000.0;

/// A looping song with a 20 ms burst every half second, played in the time-stretch pool.
class ClickTrackTest : public ::testing::TestWithParam<AudioEncoding> {
 protected:
  static constexpr double Beat = 0.5;

  void SetUp() override {
    Audio::Reset();
    // Twenty seconds is a whole number of beats, so the spacing of the clicks holds across the
    // loop's seam.
    std::vector<float> samples(FramesIn(20));
    for (size_t frame = 0; frame < samples.size(); frame += FramesIn(Beat)) {
      std::ranges::copy(Tone(2000, 0.02, 0.8f), samples.begin() + frame);
    }
    CueSheetWriter writer;
    writer.Add({.Channels = 1, .Encoding = GetParam()}, samples);
    _player.SetCue(New<CueSheet>(writer.Finish()), 0);
    _player.SetLoop(true);
    _player.SetVoicePoolIdentifier(AudioPlayer::TimeStretchPoolId);
  }

  /// Moves on a frame at a time, and returns how far from its beat the reported time was when each click was heard.
  double WorstClickError(const Playback& song, double seconds, const std::function<void(double)>& onStep = {}) {
    std::vector<AudioFrame> output;
    std::vector<double> times;
    for (size_t frame = 0; frame < FramesIn(seconds); ++frame) {
      // The callback gets the seconds since this call began, not the song's time.
      if (onStep && frame % 800 == 0) onStep(static_cast<double>(frame) / AudioSampleRate);
      // Read before advancing, so that times[frame] belongs to output[frame]. This pairing needs
      // the output to start at the frame heard next.
      times.push_back(song.Time());
      Audio::Advance(1.0 / AudioSampleRate, &output);
    }
    EXPECT_TRUE(std::ranges::is_sorted(times));

    double worst = 0;
    int clicks = 0;
    for (size_t frame = 0; frame < times.size(); ++frame) {
      // A burst of 2000 Hz at 0.8 passes 0.2 after about 0.02 ms, so the first loud frame marks
      // its start.
      if (std::abs(output[frame].Left) < 0.2f) continue;
      // The remainder is the signed distance to the nearest beat: 1.502 gives 0.002 and 1.498
      // gives -0.002.
      worst = std::max(worst, std::abs(std::remainder(times[frame] - Latency, Beat)));
      ++clicks;
      // Jumps past the rest of the 20 ms burst, so that it counts as one click.
      frame += FramesIn(0.1);
    }
    // Silence would otherwise pass with an error of zero. Two clicks a second are normal, so half
    // of them leaves room for pauses and stretching.
    EXPECT_GE(clicks, seconds);
    return worst;
  }

  /// Ends on a boundary between blocks, so that the next output begins with the frame heard next.
  static void Skip(double seconds) {
    const size_t blocks = FramesIn(seconds) / AudioBlockFrames;
    // Runs in threes of whole blocks: ten blocks take four turns and so pass twelve.
    for (size_t block = 0; block < blocks; block += 3) Audio::Advance(3.0 * AudioBlockFrames / AudioSampleRate);
  }

  AudioPlayer _player;
};

TEST_P(ClickTrackTest, ClicksLandOnTheReportedTimeAfterAnOffsetAPauseAndTenMinutes) {
  // In milliseconds, and deliberately off the beat: 3210 lies 0.21 s after one.
  _player.SetStartTime(3210);
  const Playback song = _player.Start();
  EXPECT_EQ(song.TimeSyncedWithAudio(), 3210);
  EXPECT_LT(WorstClickError(song, 4), 0.001);

  // Called every 800 frames, so Pause is given the same value many times over.
  const auto pauseForAWhile = [&](double now) { song.Pause(now > 0.9 && now < 1.67); };
  EXPECT_LT(WorstClickError(song, 4, pauseForAWhile), 0.001);

  const double before = song.Time();
  Skip(600);
  EXPECT_NEAR(song.Time() - before, 600, 0.001);
  EXPECT_LT(WorstClickError(song, 4), 0.001);
}

TEST_P(ClickTrackTest, StretchedClicksStayWithinTenMillisecondsAndReturnToOne) {
  _player.SetStartTime(200);
  const Playback song = _player.Start();
  // The song is already playing, so the changed ratio is handed to it through Update.
  const auto stretch = [&](float ratio) {
    _player.SetTimeStretchRatio(ratio);
    _player.Update(song);
  };
  for (const float ratio : {0.8f, 1.25f}) {
    stretch(ratio);
    const double before = song.Time();
    // The error is in song time. At 1.25 a song second lasts 1.25 heard seconds, so 8 ms of it are
    // 10 ms to the ear.
    EXPECT_LT(WorstClickError(song, 8) * std::max(ratio, 1.0f), 0.010) << ratio;
    // The ratio is a length, not a speed: 8 s of output cover 10 s of song at 0.8 and 6.4 s at
    // 1.25.
    EXPECT_NEAR(song.Time() - before, 8 / ratio, 0.01);
  }
  // Glides from 0.8 to nearly 1.2 over the eight seconds, changing the ratio while clicks sound.
  EXPECT_LT(WorstClickError(song, 8, [&](double now) { stretch(0.8f + 0.05f * static_cast<float>(now)); }), 0.010);
  stretch(1);
  EXPECT_LT(WorstClickError(song, 4), 0.001);
}

INSTANTIATE_TEST_SUITE_P(Audio, ClickTrackTest, ::testing::Values(AudioEncoding::Pcm, AudioEncoding::Opus));

TEST(AudioTiming, StretchingKeepsPitchAndLevel) {
  for (const float ratio : {0.8f, 1.25f}) {
    for (const double hertz : {110.0, 1234.0}) {
      Audio::Reset();
      AudioPlayer player;
      player.SetCue(New<CueSheet>(SheetFile(Tone(hertz, 4))), 0);
      player.SetVoicePoolIdentifier(AudioPlayer::TimeStretchPoolId);
      player.SetTimeStretchRatio(ratio);
      player.Start();
      // Drops the start, where the stretcher's latency would count as silence. Even at 0.8 the 2.4
      // s heard use 3 s of the 4 s tone, so it does not run out.
      Listen(0.4);
      const auto output = Listen(2);

      int periods = 0;
      for (size_t frame = 1; frame < output.size(); ++frame)
        periods += output[frame - 1].Left < 0 && output[frame].Left >= 0;
      // One rising zero crossing per period over two seconds, so 220 of them mean 110 Hz.
      EXPECT_NEAR(periods / 2.0, hertz, hertz * 0.01) << ratio;
      // 480 frames are about 10 ms, longer than a period of the 110 Hz tone, so each window must
      // contain a full peak.
      for (size_t frame = 0; frame + 480 < output.size(); frame += 480) {
        ASSERT_GT(Peak(std::span(output).subspan(frame, 480)), 0.45f) << "a splice cancelled out at " << ratio;
      }
    }
  }
}

TEST(AudioTiming, ATapSoundsWithinOneBufferAtFullStrength) {
  Audio::Reset();
  AudioPlayer player;
  player.SetCue(New<CueSheet>(SheetFile(std::vector(100, 0.5f))), 0);
  // The frames mixed beyond the time asked for. Were the output too short, the unsigned difference
  // would wrap to a huge number and fail below.
  const size_t mixedAhead = Listen(0.0167).size() - FramesIn(0.0167);
  player.Start();
  EXPECT_LT(mixedAhead, 256u);
  // The very first new frame must have the full level, which rules out a fade-in.
  EXPECT_NEAR(Listen(0.01).front().Left, 0.5f, 0.001f);
}

TEST(AudioTiming, ACueStartedAheadSoundsOnItsFrameUnlessStoppedBeforeIt) {
  // Heard moments at a block's start, within one and after a frame; delays within the block being mixed, within the
  // next frame and in the past.
  for (const double heard : {0.1, 0.1 + 100.5 / AudioSampleRate, 0.1 + 1.0 / 60}) {
    for (const double delay : {-0.003, 0.0, 0.001, 0.0083, 0.0166}) {
      Audio::Reset();
      AudioPlayer player;
      player.SetCue(New<CueSheet>(SheetFile(std::vector(100, 0.5f))), 0);
      auto output = Listen(heard);
      const size_t mixed = output.size();
      player.StartIn(delay);
      std::ranges::copy(Listen(0.03), std::back_inserter(output));
      const auto onset = std::ranges::find_if(output, [](const AudioFrame& frame) { return frame.Left > 0.25f; });
      // The delay counts from the heard moment, not from the end of the mix. Frames already mixed
      // cannot change, so a start that falls among them moves to the first frame after them.
      EXPECT_EQ(onset - output.begin(), std::max(FramesIn(heard + delay), mixed)) << heard << " + " << delay;
      EXPECT_NEAR(onset->Left, 0.5f, 0.001f) << "at full strength";
    }
  }

  Audio::Reset();
  AudioPlayer player;
  player.SetCue(New<CueSheet>(SheetFile(std::vector(100, 0.5f))), 0);
  const Playback playback = player.StartIn(0.02);
  Listen(0.01);
  // Halfway to its start, so not one sample may be heard.
  playback.Stop();
  EXPECT_EQ(Peak(Listen(0.05)), 0);
}

TEST(AudioTiming, TheOutputClockSmoothsBurstsAndFollowsDrift) {
  // A device 0.1% fast that asks for four buffers at once.
  constexpr double Rate = AudioSampleRate * 1.001;
  OutputClock clock;
  int64_t mixed = 0;
  double previous = 0;
  for (int millisecond = 0; millisecond < 120'000; ++millisecond) {
    const double now = 50 + millisecond / 1000.0;
    // The device asks again once it has used up all that was mixed; four requests then arrive with
    // the same time.
    if (static_cast<double>(mixed) <= (now - 50) * Rate) {
      for (int buffer = 0; buffer < 4; ++buffer, mixed += AudioBlockFrames) clock.OnRequest(now, mixed);
    }
    const double heard = clock.HeardFrame(now, mixed);
    // The first three seconds are left for the clock to settle.
    if (millisecond > 3000) {
      ASSERT_NEAR(heard - previous, 48, 10);
      ASSERT_NEAR(heard, (now - 50) * Rate, 2 * AudioBlockFrames);
    }
    previous = heard;
  }
  // Long after the last request the clock stops at the mixed count instead of running on.
  EXPECT_EQ(clock.HeardFrame(1000, mixed), mixed);
}

TEST(AudioTiming, PlaysInRealTimeWithAndWithoutADevice) {
  for (const char* driver : {"dummy", "none"}) {
    Audio::Reset();
    setenv("SDL_AUDIODRIVER", driver, true);
    Audio::OpenDevice();
    EXPECT_EQ(Audio::HasDevice(), driver == std::string("dummy"));

    AudioPlayer player;
    player.SetCue(New<CueSheet>(SheetFile(Tone(440, 1.2))), 0);
    // Leaves 50 ms of the 1.2 s tone to play.
    player.SetStartTime(1150);
    const Playback playback = player.Start();
    while (!playback.IsRemoved()) {
      std::this_thread::yield();
      // Adds no time by hand, so the playback can end only through real time passing.
      Audio::Advance(0);
    }
    EXPECT_NEAR(playback.Time(), 1.2, 0.006);
    Audio::CloseDevice();
  }
}

// Without a sound card the system's library would fill the terminal with its search for one.
TEST(AudioTiming, AMissingDeviceIsToldOnceInOurOwnWords) {
  Audio::Reset();
  setenv("SDL_AUDIODRIVER", "alsa", true);
  ::testing::internal::CaptureStderr();
  Audio::OpenDevice();
  const bool hasDevice = Audio::HasDevice();
  Audio::CloseDevice();
  const std::string heard = ::testing::internal::GetCapturedStderr();
  // Skipping returns from the test, so it waits until the capture of stderr has ended.
  if (hasDevice) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(heard.find("ALSA"), std::string::npos) << heard;
  EXPECT_EQ(std::ranges::count(heard, '\n'), 1) << heard;
  EXPECT_NE(heard.find("without sound"), std::string::npos) << heard;
}

}  // namespace
}  // namespace Engine::Testing
