/*
 * Plays two pure tones as a medley on real decks and measures each tone's loudness in the mixed
 * output, so the transitions are judged by what is heard. Each step moves the audio by a sixtieth
 * of a second, collects the frames in a shared buffer and then runs one frame of the game. Helpers
 * repeat that step up to a song time or for a duration, and a level check reads the end of the
 * buffer. Other tests need no sound: they check which transition is chosen, how songs are rated
 * and how a list is ordered.
 */
#include <complex>

#include "engine/audio/audio.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/cue_sheet_writer.h"
#include "game/live/sound/auto_effect_manager.h"
#include "game/live/sound/dj_transition.h"
#include "game/live/sound/open_key_utility.h"
#include "game/live/sound/song_list_generator.h"
#include "game/live/sound/sound_manager_base.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "tests/support/frames.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

// The two songs are steady tones, so that each can be picked out of what is heard.
constexpr float FirstPitch = 3000;
constexpr float SecondPitch = 5000;
// An echo at twice the level and a next song at 0.75 add up to 0.2 * 2.75 = 0.55, still below full
// scale.
constexpr float ToneLevel = 0.2f;
// The tone lasts 12 s, so a section from 5 to 10 leaves 5 s for the lead-in and 2 s of sound past
// the end.
constexpr float StartTime = 5;
constexpr float EndTime = 10;

Ref<CueSheet> Tone(float pitch) {
  std::vector<float> samples(12 * AudioSampleRate);
  for (size_t frame = 0; frame < samples.size(); ++frame) {
    // The product starts from a double, so the phase stays exact even in the last seconds.
    samples[frame] = ToneLevel * static_cast<float>(std::sin(2 * M_PI * pitch * frame / AudioSampleRate));
  }
  CueSheetWriter writer;
  writer.Add({.Category = SoundCategory::LiveMusic, .Channels = 1, .Encoding = AudioEncoding::Pcm}, samples);
  return New<CueSheet>(writer.Finish());
}

// The tempo is the same at both ends of the section, so a case is decided by the two songs' tempos
// and not by a change within one.
Ref<MusicMixMaster> Section(int musicId, float bpm, bool allowsLongMix = true) {
  const auto section = New<MusicMixMaster>();
  section->MusicPrimaryKey = musicId;
  section->StartTime = StartTime;
  section->EndTime = EndTime;
  section->StartTimeBpm = section->EndTimeBpm = bpm;
  section->EnableLongMixStart = section->EnableLongMixEnd = allowsLongMix;
  return section;
}

// Opens the inherited controls to the tests and puts generated tones in the two players.
class TestDecks : public SoundManagerBase {
  COMPONENT(TestDecks, SoundManagerBase);

 public:
  using Base::PauseSongs;
  using Base::RestartSong;
  using Base::UpdateEffect;

  // The cues must be in place before the fade-in starts. Without a transition the task ends after
  // the fade-in; with one, it completes when the mix has handed over.
  Task<> PlayAsync(Ref<MusicMixMaster> first, Ref<DJTransitionBase> transition = nullptr) {
    Initialize();
    _bgmPlayer->SetCue(Tone(FirstPitch), 0);
    _mixPlayer->SetCue(Tone(SecondPitch), 0);
    co_await FadeInAsync(first);
    if (transition) co_await MixAsync(transition, DestroyToken());
  }
  float SongTime() const { return GetTimeFromSamples(_playback); }
  // Takes the time from the audio position before the measure is worked out from it.
  void Follow() {
    _time = SongTime();
    UpdateMeasurePosition();
  }
};
REGISTER(TestDecks);

class Medley : public MasterTest {
 protected:
  // Songs 1 and 2 share a composer and a unit, 3 and 4 share a unit, and 4 has the key of 1. The
  // rating and ordering tests rest on these overlaps.
  Medley() {
    Audio::Reset();
    Fill<MusicMaster>("Id OpenKey Unit Composer Arranger SectionTrend", R"([1, 5, 3, "A", "a", "Full"],
        [2, 7, 3, "A", "b", "Full"], [3, 17, 20, "C", "c", "Full"], [4, 5, 20, "D", "d", "Begin"])");
  }
  // The scene goes first, while the audio it played through is still there.
  ~Medley() override {
    Scene::UnloadAll();
    Audio::Reset();
  }

  // The audio moves before the frame, so the game's code sees the song position that was just
  // heard.
  void Step() {
    Audio::Advance(1.0 / 60, &_heard);
    FrameLoop::Step(0);
  }
  void PlayUntil(float songTime) {
    // The limit of 900 frames, 15 s, lets a song that stands still fail a check instead of hanging
    // the test.
    for (int frame = 0; frame < 900 && _decks->SongTime() < songTime; ++frame) Step();
  }
  void PlayFor(float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) Step();
  }
  /// Of the last 10 ms, where 1 is a song at full volume.
  float LevelOf(float pitch) const {
    // In 10 ms the two pitches make 30 and 50 whole cycles, so each cancels out of the other's
    // sum. One step gives about 16.7 ms, enough to fill the window.
    constexpr int Window = AudioSampleRate / 100;
    std::complex<double> sum;
    for (int frame = 0; frame < Window; ++frame) {
      sum += std::polar(1.0, 2 * M_PI * pitch * frame / AudioSampleRate) * double{_heard.rbegin()[frame].Left};
    }
    return static_cast<float>(std::abs(sum)) * 2 / Window / ToneLevel;
  }

  // Created before the constructor's body runs, so before the audio reset and the table fill;
  // PlayAsync does the initializing.
  Ref<TestDecks> _decks = GameObject::Create("Decks")->AddComponent<TestDecks>();
  std::vector<AudioFrame> _heard;
};

TEST_F(Medley, TempoAndKeyChooseTheTransition) {
  const auto& echo = typeid(EchoCutInDJTransition);
  const auto& cut = typeid(CutInDJTransition);
  const auto& mix = typeid(LongMixDJTransition);
  const struct {
    float From, To;
    int NextSong;
    const std::type_info& Kind;
    float BeatsOfFirstSong;
  } cases[] = {{150, 150, 2, mix, 8},  {150, 150, 3, mix, 4}, {150, 156, 2, mix, 8},
               {150, 160, 2, mix, 4},  {150, 170, 2, cut, 4}, {150, 140, 2, cut, 4},
               {150, 190, 2, echo, 4}, {100, 200, 2, mix, 2}, {200, 100, 2, mix, 8}};
  for (const auto& [from, to, nextSong, kind, beats] : cases) {
    const auto transition = DJTransitionBuilder::Create(Section(1, from), Section(nextSong, to));
    // On a reference to a polymorphic class, typeid gives the type of the object itself.
    const DJTransitionBase& chosen = *transition;
    EXPECT_EQ(typeid(chosen), kind) << from << " to " << to;
    // For example, 8 beats at 150 are 3.2 s, so the mix starts at 6.8. Song 3 has the same tempo
    // but a distant key, and gets 4 beats, starting at 8.4.
    EXPECT_NEAR(chosen.TransitionStartTime(), EndTime - beats * 60 / from, 1e-4) << from << " to " << to;
  }

  // The next song is cued ahead of its section: at 0.102 for one that begins at 1.
  const auto early = Section(2, 120, false);
  early->StartTime = 1;
  EXPECT_NEAR(DJTransitionBuilder::Create(Section(1, 120), early)->NextSongCuePoint(), 0.102, 1e-5);
  EXPECT_THROW(DJTransitionBuilder::Create(Section(1, 120), nullptr), KeyNotFoundError);
}

TEST_F(Medley, SongsAreOrderedByKeyTempoAndArtist) {
  EXPECT_EQ(OpenKeyUtility::CalcRating(5, 4), 6);
  // The rating depends on direction: from 1 to 23 is worth nothing, from 23 to 1 is worth 12.
  EXPECT_EQ(OpenKeyUtility::CalcRating(1, 23), 0);
  EXPECT_EQ(OpenKeyUtility::CalcRating(23, 1), 12);
  EXPECT_EQ(SongListGenerator::CalcRating(*Section(1, 150), *Section(2, 165)), 12 + 5);
  EXPECT_EQ(SongListGenerator::CalcRating(*Section(3, 150), *Section(4, 75)), 23);

  Fill<MusicMixMaster>("Music Section StartTimeBpm EndTimeBpm",
                       R"([1, "Middle", 120, 120], [2, "Middle", 124, 124], [4, "Middle", 120, 120])");
  const auto songs = Array<int>{2, 1, 4}.Select([](int id) { return MusicMaster::Get(id); });
  EXPECT_EQ(Ids(SongListGenerator::Generate(songs)), (Array<int>{4, 1, 2}));
  // Song 3 has no row among the mixes above, yet as a given song it keeps its place at the head,
  // and the other three bring the list to four.
  const auto filled = SongListGenerator::FillSongList({MusicMaster::Get(3)}, songs, 4);
  EXPECT_EQ(filled.Count(), 4);
  EXPECT_EQ(filled[0]->Id, 3);
}

/// What is heard of both songs half a beat before the next one takes over. Echoes of a steady tone add up to twice its
/// level.
struct MixCase {
  const char* Name;
  float NextBpm;
  float FirstLevel;
  float SecondLevel;
};

// The bool says whether the run is paused and rewound on the way; both runs must reach the same
// levels.
class Transitions : public Medley, public testing::WithParamInterface<std::tuple<MixCase, bool>> {};

TEST_P(Transitions, AreHeardAndEndOnTheBeatEvenAfterAPause) {
  const auto [mix, pauses] = GetParam();
  const auto transition = DJTransitionBuilder::Create(Section(1, 120), Section(2, mix.NextBpm));
  const auto playing = _decks->PlayAsync(Section(1, 120), transition);
  // The first song rises over its lead-in, softly until its last beats, so that the medley never opens on silence.
  PlayUntil(2.9f);
  const float leadIn = LevelOf(FirstPitch);
  PlayUntil(5.5f);
  const float full = LevelOf(FirstPitch);
  ASSERT_GT(full, 0.5f);
  EXPECT_GT(leadIn, 0.02f);
  EXPECT_LT(leadIn, full / 2);

  if (pauses) {
    // Only 0.2 s are left here, so a pause of 3 s that did not hold would run past the end.
    PlayUntil(EndTime - 0.2f);
    _decks->PauseSongs(true);
    PlayFor(3);
    EXPECT_LT(LevelOf(FirstPitch) + LevelOf(SecondPitch), 0.1f);
    _decks->RestartSong(transition->TransitionStartTime() - 0.3f);
    // A second pause, while the next song waits at its cue, must not set that one off.
    PlayFor(0.1f);
    _decks->PauseSongs(true);
    PlayFor(0.5f);
    _decks->PauseSongs(false);
    PlayFor(0.1f);
    EXPECT_NEAR(LevelOf(FirstPitch), full, 0.1f);
    EXPECT_LT(LevelOf(SecondPitch), 0.01f);
  }

  // Half a beat is 30 / bpm seconds: at 125 that is 0.24, so the levels are read at about 9.83.
  PlayUntil(EndTime - 30 / mix.NextBpm + 0.07f);
  EXPECT_NEAR(LevelOf(FirstPitch) / full, mix.FirstLevel, 0.15f);
  EXPECT_NEAR(LevelOf(SecondPitch) / full, mix.SecondLevel, 0.15f);

  float lastTime = 0;
  for (int frame = 0; frame < 60 && !playing.IsCompleted(); ++frame, Step()) lastTime = _decks->SongTime();
  // The time was read before the last step, hence the added frame. If the first song would have
  // reached 10.01, the next must stand at 5.01, so no time is lost or repeated at the handover.
  EXPECT_NEAR(lastTime + 1.0f / 60 - EndTime, _decks->SongTime() - StartTime, 0.02f);
  PlayFor(3);
  EXPECT_LT(LevelOf(FirstPitch), 0.02f);
  EXPECT_NEAR(LevelOf(SecondPitch), full, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Medley, Transitions,
                         testing::Combine(testing::Values(MixCase{"LongMix", 125, 0.56f, 1},
                                                          MixCase{"CutIn", 138, 1, 0.75f},
                                                          MixCase{"Echo", 160, 2, 0.75f}),
                                          testing::Bool()),
                         [](const auto& info) {
                           // Gives names such as CutIn and CutInPaused; GoogleTest needs each one
                           // to be unique.
                           return std::string(std::get<0>(info.param).Name) + (std::get<1>(info.param) ? "Paused" : "");
                         });

// A long mix leaves the first song at half its volume to the end, so stopping it there at once would be a cut.
TEST_F(Medley, TheSongThatGivesWayDiesAwayInsteadOfBreakingOff) {
  const auto transition = DJTransitionBuilder::Create(Section(1, 120), Section(2, 125));
  const auto playing = _decks->PlayAsync(Section(1, 120), transition);
  PlayUntil(5.5f);
  const float full = LevelOf(FirstPitch);
  for (int frame = 0; frame < 900 && !playing.IsCompleted(); ++frame) Step();
  ASSERT_TRUE(playing.IsCompleted());
  const float handedOver = LevelOf(FirstPitch) / full;
  ASSERT_GT(handedOver, 0.3f);

  PlayFor(0.1f);
  // The lower bound rules out a sudden stop, the upper one a song that simply plays on.
  EXPECT_GT(LevelOf(FirstPitch) / full, 0.2f * handedOver);
  EXPECT_LT(LevelOf(FirstPitch) / full, 0.8f * handedOver);
  PlayFor(0.3f);
  EXPECT_LT(LevelOf(FirstPitch), 0.01f);
  EXPECT_NEAR(LevelOf(SecondPitch), full, 0.02f);
}

TEST_F(Medley, SlidesFilterAndGateTheSongInSimpleMode) {
  // The time, link, effect and parameter of one slide point. The last point of the chain has a
  // next id of 0.
  const auto point = [](float time, int nextId, int effect, float parameter) {
    const auto note = New<NoteData>();
    std::tie(note->Time, note->NextId, note->EffectType, note->EffectParameter) =
        std::tie(time, nextId, effect, parameter);
    return note;
  };
  constexpr int LowPass = 1;
  constexpr int Gate = 11;
  AutoEffectManager effects;
  effects.AddNoteData({point(6, 1, LowPass, 0), point(7, 2, 0, 1), point(8, 3, Gate, 0), point(9, 0, Gate, 0)});
  _decks->MeasureTimeList = {0, 2, 4, 6, 8, 10};
  const auto playing = _decks->PlayAsync(Section(1, 120));
  // Goes forwards only, so calls must be in order of time. In each frame the decks' time is set
  // first, then the effects are worked out for it, then the decks apply them.
  const auto levelAt = [&](float time) {
    for (; _decks->SongTime() < time; Step()) {
      _decks->Follow();
      effects.Update(_decks->Time());
      _decks->UpdateEffect(&effects, effects.IsChanged());
    }
    return LevelOf(FirstPitch);
  };

  const float full = levelAt(5.9f);
  // The parameter slides from 0 to 1 between 6 and 7, so the filter has hardly closed at 6.1 and
  // has nearly removed the tone by 6.9.
  EXPECT_GT(levelAt(6.1f), 0.8f * full);
  EXPECT_LT(levelAt(6.9f), 0.1f * full);
  // Eight steps to a measure of two seconds.
  EXPECT_NEAR(levelAt(8.2f), full, 0.02f);
  // Steps last 0.25 s from 8: 8.2 is in the first, which is open, 8.45 in the second, which is
  // shut, and 8.7 in the third.
  EXPECT_LT(levelAt(8.45f), 0.01f);
  EXPECT_NEAR(levelAt(8.7f), full, 0.02f);
  // Counted on from 8 this would be a shut step, so full level shows that the gate ended with its
  // last point at 9.
  EXPECT_NEAR(levelAt(9.45f), full, 0.02f);
}

}  // namespace
}  // namespace Game
