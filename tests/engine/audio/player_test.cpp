/*
 * Runs the audio mixer by exact amounts of time and checks the samples, peaks and states that come
 * out, with sounds generated in memory and packed into cue sheets. Listen moves the whole mixer
 * on, so whatever is playing gets older with each measurement, and the tests count that time. The
 * mixer, its categories and its buses are shared state, which is why the fixture resets them
 * before a test. Changes to a player's volume or pan reach sounds that already play only through
 * UpdateAll, while category volumes need no such call.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/output_analyzer.h"
#include "tests/engine/audio/test_sounds.h"

namespace Engine::Testing {
namespace {

class AudioPlayerTest : public ::testing::Test {
 protected:
  // Without it, a category volume or bus setting made by one test would change the levels in the
  // next.
  void SetUp() override { Audio::Reset(); }

  Ref<CueSheet> Cue(std::span<const float> samples, const CueDefinition& cue = {}) {
    const auto sheet = New<CueSheet>(SheetFile(samples, cue));
    _player.SetCue(sheet, cue.Id);
    return sheet;
  }
  /// The peak once changes have settled.
  static float Level() {
    // The first 0.1 s is thrown away and the next 0.05 s is measured, so a call moves the
    // playbacks on by 0.15 s.
    Listen(0.1);
    return Peak(Listen(0.05));
  }

  AudioPlayer _player;
};

TEST_F(AudioPlayerTest, ASheetListsItsCuesAndPlaysOnlyWithItsKey) {
  CueSheetWriter writer;
  writer.Add({.Id = 7, .Name = "song", .Channels = 1}, Tone(440, 1.5));
  writer.Add({.Id = 2, .Name = "hold", .Channels = 1, .LoopEndFrame = 4800}, Tone(440, 0.2));
  const auto sheet = New<CueSheet>(writer.Finish(0xfeed));
  // Cues keep the order in which they were added, whatever their ids.
  EXPECT_EQ(sheet->Cues().front().Name, "song");
  EXPECT_EQ(sheet->FindCue(7)->Length, 1500);
  // A cue that loops has no end, which is reported as a length of -1; other lengths are in
  // milliseconds.
  EXPECT_EQ(sheet->FindCue("hold")->Length, -1);
  EXPECT_FALSE(sheet->FindCue(0));

  _player.SetCue(sheet, "song");
  sheet->SetKey(0xbeef);
  // With the wrong key Start does not throw: it gives back a playback that is already removed and
  // puts the player into the error state.
  EXPECT_TRUE(_player.Start().IsRemoved());
  EXPECT_EQ(_player.Status(), AudioPlayerStatus::Error);

  sheet->SetKey(0xfeed);
  const Playback playback = _player.Start();
  const auto output = Listen(1.2);
  const auto original = Tone(440, 1.2);
  for (size_t frame = 2400; frame < original.size(); ++frame) ASSERT_NEAR(output[frame].Left, original[frame], 0.03f);

  // Releasing the sheet ends what plays from it and makes later starts fail too.
  sheet->Release();
  EXPECT_TRUE(playback.IsRemoved());
  EXPECT_EQ(Level(), 0);
  EXPECT_TRUE(_player.Start().IsRemoved());
}

TEST_F(AudioPlayerTest, EveryTruncationAndEveryFlippedByteIsAFormatError) {
  CueSheetWriter writer;
  // Kept very short because the loop reads the file twice for each of its bytes.
  writer.Add({.Channels = 1}, Tone(440, 0.05));
  const auto file = writer.Finish();
  for (size_t offset = 0; offset < file.size(); ++offset) {
    EXPECT_THROW(CueSheet(std::span(file).first(offset)), FormatError);
    auto damaged = file;
    damaged[offset] ^= 0x40;
    EXPECT_THROW(CueSheet{damaged}, FormatError);
  }
}

TEST_F(AudioPlayerTest, PlaybacksOverlapAndEndOneByOne) {
  Cue(std::vector(FramesIn(1), 0.25f));
  const Playback first = _player.Start();
  EXPECT_EQ(first.Status(), PlaybackStatus::Preparing);
  // No samples are counted until the mixer has run for the first time.
  EXPECT_FALSE(first.PlayedSamples());
  Listen(0.5);
  _player.SetPreDelayTime(200);
  const Playback second = _player.Start();
  // The second start waits out its delay of 200 ms, so only the first sound is heard for the next
  // 0.19 s. After that the two add up to 0.5.
  EXPECT_NEAR(Peak(Listen(0.19)), 0.25f, 0.001f);
  EXPECT_NEAR(Level(), 0.5f, 0.001f);

  Listen(0.3);
  // By now 0.5 + 0.19 + 0.15 + 0.3 = 1.14 s have passed, more than the first sound's one second.
  // The second began at 0.7 and runs until 1.7, so the player is still playing.
  EXPECT_TRUE(first.IsRemoved());
  EXPECT_EQ(_player.Status(), AudioPlayerStatus::Playing);
  Listen(0.6);
  EXPECT_TRUE(second.IsRemoved());
  EXPECT_EQ(_player.Status(), AudioPlayerStatus::PlayEnded);
}

TEST_F(AudioPlayerTest, VolumeCategoryAndPanScaleTheSoundButNotTheMeter) {
  Cue(Tone(1000, 2), {.Category = SoundCategory::Voice});
  _player.EnableLevelMeter();
  _player.Start();
  _player.SetVolume(0.5f);
  EXPECT_NEAR(Level(), 0.5f, 0.01f) << "not applied until Update";
  _player.UpdateAll();
  Audio::SetCategoryVolume(static_cast<int>(SoundCategory::Voice), 0.5f);
  Audio::SetCategoryVolume(static_cast<int>(SoundCategory::Music), 0);
  // The tone peaks at 0.5, and the player and its category halve it once each: 0.125. Muting the
  // music category does not touch a voice.
  EXPECT_NEAR(Level(), 0.125f, 0.01f);

  _player.SetPanAngle(90);
  _player.UpdateAll();
  EXPECT_NEAR(Level(), 0, 0.001f);
  EXPECT_NEAR(Peak(Listen(0.1), &AudioFrame::Right), 0.125f, 0.01f);
  Audio::Advance(0.1);
  // The meter reads the sound before volume, category and pan: 0.5 divided by the square root of 2
  // is 0.354.
  EXPECT_NEAR(_player.Rms(), 0.354f, 0.01f);
}

TEST_F(AudioPlayerTest, AVoiceDucksEverythingElseWhileSheSpeaksUnlessSheIsMuted) {
  Cue(Tone(300, 6), {.Category = SoundCategory::LiveMusic});
  // Music on the left and voice on the right can be measured apart, although they sound together.
  _player.SetPanAngle(-90);
  _player.Start();
  AudioPlayer speaker;
  speaker.SetCue(New<CueSheet>(SheetFile(Tone(1000, 0.5f), {.Category = SoundCategory::LiveVoice})), 0);
  speaker.SetPanAngle(90);
  const float full = Level();

  speaker.Start();
  Listen(0.1);
  const std::vector<AudioFrame> words = Listen(0.35);
  EXPECT_NEAR(Peak(words), full / 5, 0.01f);
  EXPECT_NEAR(Peak(words, &AudioFrame::Right), 0.5f, 0.01f) << "the voice itself keeps its level";
  Listen(0.25);
  // Measured 0.2 to 0.25 s after the voice has ended: the music is held down for a while, so it
  // does not surge back in a short gap. Only after another 1.5 s is it back at its full level.
  EXPECT_LT(Peak(Listen(0.05)), full / 4) << "a pause between words";
  Listen(1.5);
  EXPECT_NEAR(Level(), full, 0.01f);

  Audio::SetCategoryVolume(static_cast<int>(SoundCategory::LiveVoice), 0);
  speaker.Start();
  // A voice that cannot be heard must not lower the music either.
  EXPECT_NEAR(Peak(Listen(0.4)), full, 0.01f);
}

// Taps (right) give way to a song (left) that they would come within 11 dB of, whatever the song's slider says; a lone
// tap keeps its attack, and without a song they keep their level.
TEST_F(AudioPlayerTest, TapsGiveWayToAQuietSongButNotToNone) {
  // Returns the player itself, so the caller holds it for as long as the taps are to sound.
  const auto tap = [](double seconds) {
    auto player = std::make_unique<AudioPlayer>();
    player->SetCue(New<CueSheet>(SheetFile(Tone(1000, seconds, 0.2f), {.Category = SoundCategory::LiveSoundEffect})),
                   0);
    player->SetPanAngle(90);
    player->Start();
    return player;
  };
  // The taps are panned right and the song left, so the right channel gives the taps alone.
  const auto taps = [] { return Peak(Listen(0.05), &AudioFrame::Right); };
  const auto song = [&](float amplitude) {
    _player.StopImmediately();
    Cue(Tone(1000, 30, amplitude), {.Category = SoundCategory::LiveMusic});
    _player.SetPanAngle(-90);
    _player.Start();
  };
  const auto run = tap(60);
  Listen(0.1);
  EXPECT_NEAR(taps(), 0.2f, 0.005f) << "alone";

  // 0.8 is four times 0.2, or 12 dB. That is more than the 11 dB wanted, so the taps are left as
  // they are.
  song(0.8f);
  Listen(3);
  EXPECT_NEAR(taps(), 0.2f, 0.005f) << "under a song 12 dB over them";
  // Here the song is only 3.5 dB louder. The taps go down to 11 dB below it, a factor of 0.282:
  // 0.3 * 0.282 = 0.085.
  song(0.3f);
  Listen(6);
  const float under = taps();
  EXPECT_NEAR(under, 0.3f * 0.282f, 0.005f) << "under a song 3.5 dB over them";
  Audio::SetCategoryVolume(static_cast<int>(SoundCategory::LiveMusic), 0);
  Listen(0.5);
  EXPECT_NEAR(taps(), under, 0.005f) << "the song's slider is the player's, not the mix's";
  Audio::SetCategoryVolume(static_cast<int>(SoundCategory::LiveSoundEffect), 0.5f);
  Listen(0.5);
  EXPECT_NEAR(taps(), under / 2, 0.005f) << "the taps' slider still scales them";
  Audio::SetCategoryVolume(static_cast<int>(SoundCategory::LiveSoundEffect), 1);
  // Staying 11 dB below so faint a song would all but silence the taps. The limit of 12 dB stops
  // them at a quarter of their level, 0.2 / 4 = 0.05.
  song(0.01f);
  Listen(6);
  EXPECT_NEAR(taps(), 0.05f, 0.005f) << "they give way by 12 dB at most";

  run->StopImmediately();
  song(0.3f);
  Listen(6);
  const auto lone = tap(0.3);
  // The first 20 ms come through at full level because the taps are turned down gradually, not
  // from their first sample.
  EXPECT_NEAR(Peak(Listen(0.02), &AudioFrame::Right), 0.2f, 0.005f) << "a lone tap's attack";
  _player.StopImmediately();
  Listen(0.5);
  const auto after = tap(1);
  Listen(0.5);
  EXPECT_NEAR(taps(), 0.2f, 0.005f) << "once the song has ended";
}

TEST_F(AudioPlayerTest, TheFaderCrossFadesAndFadesOut) {
  _player.AttachFader();
  _player.SetFadeInTime(400);
  _player.SetFadeOutTime(400);
  Cue(std::vector(FramesIn(5), 0.4f));
  const Playback first = _player.Start();
  EXPECT_NEAR(Listen(0.2).back().Left, 0.2f, 0.01f);
  Listen(0.5);

  // The opposite sign makes the fade readable from one sample: halfway, 0.2 from the old sound and
  // -0.2 from the new one cancel to 0.
  Cue(std::vector(FramesIn(5), -0.4f));
  const Playback second = _player.Start();
  EXPECT_NEAR(Listen(0.2).back().Left, 0, 0.02f);
  EXPECT_NEAR(Listen(0.3).back().Left, -0.4f, 0.01f);
  EXPECT_TRUE(first.IsRemoved());

  _player.Stop();
  // The player counts as stopped at once, although its sound is still fading out.
  EXPECT_EQ(_player.Status(), AudioPlayerStatus::Stopped);
  EXPECT_NEAR(Listen(0.2).back().Left, -0.2f, 0.01f);
  second.Pause();
  Listen(0.05);
  EXPECT_TRUE(second.IsRemoved()) << "a paused fade-out would never end";
}

// A sound that is cut short, paused, turned or entered in the middle glides there over a block, never in one sample.
TEST_F(AudioPlayerTest, NoChangeOfASoundClicks) {
  struct Case {
    const char* Name;
    std::function<void(AudioPlayer&, const Ref<CueSheet>&, const Playback&)> Change;
  };
  std::vector<AudioFrame> heard;
  // Adds to one buffer, so the join between the time before a change and the time after it is
  // examined as well.
  const auto Hear = [&](double seconds) { Audio::Advance(seconds, &heard); };
  const Case cases[] = {
      {"stopped without a fade", [](auto& player, auto&, auto&) { player.Stop(); }},
      {"stopped at once", [](auto& player, auto&, auto&) { player.StopImmediately(); }},
      {"its sheet released", [](auto&, auto& sheet, auto&) { sheet->Release(); }},
      {"paused and resumed",
       [&](auto&, auto&, auto& playback) {
         // This case listens while paused, since pausing and resuming with no time between them
         // would leave nothing to hear.
         playback.Pause();
         Hear(0.1);
         playback.Resume();
       }},
      {"turned down",
       [](auto& player, auto&, auto&) {
         player.SetVolume(0.1f);
         player.UpdateAll();
       }},
      {"panned aside",
       [](auto& player, auto&, auto&) {
         player.SetPanAngle(-90);
         player.UpdateAll();
       }},
      {"its category muted",
       [](auto&, auto&, auto&) { Audio::SetCategoryVolume(static_cast<int>(SoundCategory::Music), 0); }},
      {"another entered in the middle",
       [](auto& player, auto&, auto&) {
         // Starts half a second into the sound, where its first sample is already at 0.5 and would
         // click without a glide.
         player.SetStartTime(500);
         player.Start();
       }},
      {"another entered in the middle after a delay",
       [](auto& player, auto&, auto&) {
         player.SetStartTime(500);
         player.SetPreDelayTime(50);
         player.Start();
       }},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(change.Name);
    heard.clear();
    // The case that mutes the category would otherwise silence the ones after it.
    Audio::Reset();
    AudioPlayer player;
    const auto sheet = New<CueSheet>(SheetFile(std::vector(FramesIn(2), 0.5f)));
    player.SetCue(sheet, 0);
    const Playback playback = player.Start();
    Hear(0.1);
    change.Change(player, sheet, playback);
    Hear(0.2);

    float steepest = 0;
    // The sound holds a constant 0.5, so a difference between neighbouring frames comes from a
    // change of gain; cut off in one sample, it would show as 0.5. The first 10 ms are left out,
    // because the sound's own start is not under test.
    for (size_t frame = FramesIn(0.01); frame < heard.size(); ++frame) {
      for (const auto side : {&AudioFrame::Left, &AudioFrame::Right}) {
        steepest = std::max(steepest, std::abs(heard[frame].*side - heard[frame - 1].*side));
      }
    }
    EXPECT_LT(steepest, 0.01f);
  }
}

TEST_F(AudioPlayerTest, ACueLoopsBetweenItsPoints) {
  Cue(std::vector{0.1f, 0.2f, 0.3f, 0.4f, 0.9f}, {.LoopStartFrame = 1, .LoopEndFrame = 4});
  _player.Start();
  const auto output = Listen(0.1);
  for (size_t frame = 1; frame < output.size(); ++frame) {
    // Frame 0 plays once, then frames 1 to 3 repeat: frame 4 gives 0.2 + 0.1 * (3 % 3) = 0.2. The
    // end point is exclusive, so the 0.9 stored there is not heard.
    ASSERT_NEAR(output[frame].Left, 0.2 + 0.1 * ((frame - 1) % 3), 0.001);
  }
}

TEST_F(AudioPlayerTest, FiltersPassTheirBand) {
  struct Case {
    double Hertz;
    float Low, High;
    bool IsHighPassed, Passes;
  };
  // The limits run from 0 to 1 over the audible range, and 0 to 1 leaves the band open. The last
  // two cases use the high-pass filter instead.
  for (const Case& test : {Case{100, 0, 1, false, true},
                           {100, 0.5f, 1, false, false},
                           {8000, 0, 0.5f, false, false},
                           {760, 0.3f, 0.7f, false, true},
                           {100, 0, 1, true, false},
                           {8000, 0, 1, true, true}}) {
    Cue(Tone(test.Hertz, 1));
    _player.SetBandpassFilterParameters(test.Low, test.High);
    _player.SetBiquadFilterParameters(test.IsHighPassed ? FilterType::HighPass : FilterType::Off, 0.5f, 1, 1);
    // Ends the tone of the case before, which would otherwise still sound during the measurement.
    _player.Stop();
    _player.Start();
    // The tolerance admits both the full peak of 0.5 and a slight loss in the filter, while a
    // blocked tone must stay under 0.05.
    EXPECT_NEAR(Level(), test.Passes ? 0.47f : 0, 0.05f) << test.Hertz;
  }
}

TEST_F(AudioPlayerTest, TheEchoRepeatsAndTheReverbDiesAway) {
  // A single loud sample makes each repeat show up as one frame.
  Cue(std::vector{0.8f});
  // Nothing goes straight to the output, so what is heard comes from the echo bus alone.
  _player.SetBusSendLevel(Audio::MasterBus, 0);
  _player.SetBusSendLevel("ECHO_MIX", 1);
  Audio::SetBusEffectParameter("ECHO_MIX", "Echo", 0, 100);
  Audio::SetBusEffectParameter("ECHO_MIX", "Echo", 1, 0.25f);
  _player.Start();
  const auto echoes = Listen(3);
  EXPECT_NEAR(echoes[0].Left, 0, 0.001f);
  // A delay of 100 ms is 4800 frames, and a second repeat after another 4800 keeps a quarter: 0.8
  // * 0.25 = 0.2.
  EXPECT_NEAR(echoes[4800].Left, 0.8f, 0.001f);
  EXPECT_NEAR(echoes[9600].Left, 0.2f, 0.001f);

  Cue(Tone(500, 0.2));
  _player.ResetParameters();
  _player.SetBusSendLevel("REVERB_VOICE", 1);
  _player.Start();
  // Lets the tone of 0.2 s finish, so that only the tail of the reverb is measured.
  Listen(0.3);
  EXPECT_GT(Peak(Listen(2.5)), 0.02f);
  EXPECT_LT(Peak(Listen(1)), 0.0005f);

  EXPECT_THROW(_player.SetBusSendLevel("NOWHERE", 1), ArgumentError);
  EXPECT_THROW(Audio::SetBusEffectParameter("ECHO", "Roll", 0, 1), ArgumentError);
}

TEST_F(AudioPlayerTest, TheRollTakesANewSliceEachTimeItIsSwitchedOn) {
  std::vector<float> ramp(FramesIn(1));
  // A sample's value is its own time in seconds, so a peak tells which part of the sound the roll
  // has caught.
  for (size_t frame = 0; frame < ramp.size(); ++frame) ramp[frame] = static_cast<float>(frame) / AudioSampleRate;
  Cue(ramp);
  _player.SetBusSendLevel(Audio::MasterBus, 0);
  _player.SetBusSendLevel("ROLL", 1);
  Audio::SetBusEffectParameter("ROLL", "Roll", 0, 100);
  _player.Start();
  for (const float sliceEnd : {0.1f, 0.5f}) {
    // Switching on takes a new slice even if the effect is on already, as in the second round.
    // That round begins at 0.4 s and catches the 100 ms up to 0.5.
    Audio::SetBusEffectBypass("ROLL", "Roll", false);
    const auto output = Listen(0.4);
    EXPECT_NEAR(Peak(output), sliceEnd, 0.01f);
    // Three slice lengths later the very same sample comes round again.
    EXPECT_EQ(output[1000].Left, output[1000 + 3 * 4800].Left);
  }
}

TEST_F(AudioPlayerTest, TheAnalyzerSeesTheMasterBus) {
  OutputAnalyzer analyzer;
  // 46.875 Hz is the sample rate of 48000 divided by 1024, so the tone falls exactly on band 40
  // and hardly spills into the others.
  const auto tone = Tone(46.875 * 40, 1);
  Cue(tone);
  _player.Start();
  std::vector<float> captured;
  for (int frame = 0; frame < 50; ++frame) {
    Audio::Advance(1.0 / 60);
    analyzer.CapturePcm(512, [&](auto left, auto) { captured.insert(captured.end(), left.begin(), left.end()); });
  }
  // 50 frames of 1/60 s are 40000 samples, which make 78 whole blocks of 512; the 64 left over are
  // not handed out.
  ASSERT_EQ(captured.size(), 78u * 512);
  for (size_t frame = 0; frame < captured.size(); ++frame) ASSERT_NEAR(captured[frame], tone[frame], 0.001f);

  std::vector<float> levels(OutputAnalyzer::SpectrumBands);
  analyzer.GetSpectrumLevels(levels);
  EXPECT_NEAR(levels[40], 16384, 200);
  EXPECT_LT(levels[50], 2);
}

TEST_F(AudioPlayerTest, AStreamStandsStillWhenItRunsDry) {
  const auto stream = New<AudioStream>(4800);
  // Writing beyond the capacity takes what fits and returns that number.
  EXPECT_EQ(stream->Write(std::vector(6000, AudioFrame{0.5f, 0.25f})), 4800u);
  _player.SetStream(stream);
  const Playback playback = _player.Start();
  EXPECT_EQ(Peak(Listen(0.2), &AudioFrame::Right), 0.25f);
  // The 4800 frames last 100 ms, and the clock stops there for the rest of the 0.2 s instead of
  // counting silence. Another 960 frames move it on by just 20 ms.
  EXPECT_EQ(playback.TimeSyncedWithAudio(), 100);
  stream->Write(std::vector(960, AudioFrame{0.75f, 0}));
  EXPECT_EQ(Peak(Listen(0.2)), 0.75f);
  EXPECT_EQ(playback.TimeSyncedWithAudio(), 120);
}

TEST_F(AudioPlayerTest, TooManySoundsNeitherClipNorStick) {
  Cue(Tone(440, 0.1));
  std::vector<Playback> playbacks;
  for (int count = 0; count < 200; ++count) playbacks.push_back(_player.Start());
  // The ceiling leaves room for the peaks between samples, which must stay under -1 dB of full scale.
  EXPECT_LE(Peak(Listen(0.2)), 0.8001f);
  EXPECT_TRUE(std::ranges::all_of(playbacks, &Playback::IsRemoved));
  // The finished sounds must have given up their places, or a new one could not start after 200 of
  // them.
  EXPECT_FALSE(_player.Start().IsRemoved());
}

}  // namespace
}  // namespace Engine::Testing
