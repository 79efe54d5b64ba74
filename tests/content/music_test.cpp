/*
 * Tests the songs from their charts to the sound that the player hears, and the readers for bars
 * and spoken kana. Songs holds the one list that the chart and song tests share, and GesturesOf
 * folds linked notes into the gestures on which the checks for playability, form and timing work.
 * For the rendered songs, Listen plays a sheet through the engine's mixer, OnsetStrengths finds
 * where the sound grows, and the test lays the gestures' times over the result. The mixer is
 * global state, so Listen resets it when it has finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/generator/asset_cache.h"
#include "content/generator/files.h"
#include "content/music/score/band.h"
#include "content/music/song.h"
#include "content/music/song_keys.h"
#include "content/sound/sheets.h"
#include "content/sound/voice/speech.h"
#include "content/sound/voice/syllables.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_player.h"

namespace Content {
namespace {

using Engine::Ref;
using Shared::ChartData;
using Shared::NoteData;
using Shared::NoteType;

// Read on first use and kept until the program ends, so references into it stay valid. Some tests
// pick a song by its position, so the order of the list matters to them.
const std::vector<Song>& Songs() {
  static const std::vector<Song> songs = Song::ReadAll(Catalog(SourceRoot()));
  return songs;
}

/// A note or a whole chain, as the player meets it.
struct Gesture {
  // For a single note First and Last are the same note, so the gesture starts and ends at one
  // time.
  Ref<NoteData> First;
  Ref<NoteData> Last;
};

// A note with a predecessor is skipped because the walk from the head of its chain already covers
// it: a chain of three notes gives one gesture with the first and the third. Gestures keep the
// order of the note list.
std::vector<Gesture> GesturesOf(const ChartData& chart) {
  std::vector<Gesture> gestures;
  for (const Ref<NoteData>& note : chart.NoteDataList) {
    if (note->Prev()) continue;
    Gesture& gesture = gestures.emplace_back(Gesture{note, note});
    while (gesture.Last->Next()) gesture.Last = gesture.Last->Next();
  }
  return gestures;
}

/// Tries every way of dealing the gestures to two hands that keep to their own sides and rest between gestures.
/// Returns the time of the first gesture that no hand is free for.
std::optional<float> FirstUnplayable(const ChartData& chart, float restSeconds) {
  // Each pair holds the times from which the left and the right hand are free. All reachable pairs
  // are kept, since a choice that works now may block a later gesture; the set merges equal ones.
  // With a rest of 0.5, a left tap at 1.0 turns (0, 0) into (1.5, 0), so a tap at 1.2 that only
  // the left hand may reach is unplayable. The gestures must come in order of time.
  std::set<std::pair<float, float>> freeFrom{{0, 0}};
  for (const auto& [first, last] : GesturesOf(chart)) {
    const bool isSlide = first->Type == NoteType::Slide;
    std::set<std::pair<float, float>> next;
    for (const auto& [left, right] : freeFrom) {
      // A slide may go to either hand. The rest counts from the end of a chain, and a hand may
      // start again at the very moment its rest ends.
      if (left <= first->Time && (isSlide || first->IsLeftArea())) next.emplace(last->Time + restSeconds, right);
      if (right <= first->Time && (isSlide || first->IsRightArea())) next.emplace(left, last->Time + restSeconds);
    }
    if (next.empty()) return first->Time;
    freeFrom = std::move(next);
  }
  return std::nullopt;
}

bool IsWellFormed(const Gesture& gesture) {
  const NoteData& first = *gesture.First;
  const NoteData& last = *gesture.Last;
  const bool isOnLanes = first.LaneId >= 1 && first.LaneId <= 5;
  const bool isChain = last.Time > first.Time;
  switch (first.Type) {
    case NoteType::Tap1:
    case NoteType::Tap2: return isOnLanes && !isChain;
    case NoteType::ScratchLeft: return first.LaneId == 0 && !isChain;
    case NoteType::ScratchRight: return first.LaneId == 6 && !isChain;
    case NoteType::StopStart: return !isOnLanes && isChain && last.Type == NoteType::StopEnd;
    case NoteType::LongStart: return isOnLanes && isChain && last.Type == NoteType::LongEnd;
    // The end lane plus the direction must lie on lanes 1 to 5: lane 3 with direction -2 gives 1
    // and passes, lane 5 with direction 2 gives 7 and fails.
    case NoteType::Slide: return isOnLanes && isChain && std::abs(last.LaneId + last.Direction - 3) <= 2;
    // Also catches the end of a chain that has no start before it.
    default: return false;
  }
}

TEST(Charts, TwoHandsCanPlayEveryOneAndEachIsDenserThanTheLast) {
  constexpr std::array RestSeconds{0.5f, 0.3f, 0.2f, 0.15f};
  for (const Song& song : Songs()) {
    // Stands in for a chart before the first, which therefore needs more than 60 notes. If it has
    // 61, the next needs more than 73.2, so at least 74.
    int easierCount = 50;
    for (int index = 0; index < 4; ++index) {
      SCOPED_TRACE(song.ChartId(index + 1));
      const ChartData& chart = *song.Charts[index];
      EXPECT_EQ(FirstUnplayable(chart, RestSeconds[index]), std::nullopt);
      EXPECT_GT(chart.NoteDataList.Count(), easierCount * 1.2);
      easierCount = chart.NoteDataList.Count();
      EXPECT_GT(chart.NoteDataList[0]->Time, 2.5f);

      std::map<int, float> laneBusyUntil;
      for (const Gesture& gesture : GesturesOf(chart)) {
        EXPECT_TRUE(IsWellFormed(gesture)) << gesture.First->Time;
        // Slides share one key whatever their lane, so no two of them may overlap. On each key a
        // gesture must start strictly after the last one ended; a key not seen before counts as
        // busy until 0.
        const int control = gesture.First->Type == NoteType::Slide ? -1 : gesture.First->LaneId;
        EXPECT_GT(gesture.First->Time, std::exchange(laneBusyUntil[control], gesture.Last->Time));
      }
    }
  }
}

TEST(Charts, TheShowcaseHasEveryKindOfNoteAndScrollsNormallyAfterItsTricks) {
  const ChartData& chart = *Songs().at(3).Charts.back();
  std::set<NoteType> types;
  std::set<int> directions;
  // Goes over notes rather than gestures, so that the types inside and at the end of chains are
  // counted too.
  for (const Ref<NoteData>& note : chart.NoteDataList) {
    types.insert(note->Type);
    directions.insert(note->Direction);
  }
  EXPECT_EQ(types.size(), 10u);
  EXPECT_EQ(directions, (std::set{-2, 0, 2}));

  std::set<float> speeds;
  for (const auto& [time, speed, discs] : chart.SoflanDataList) speeds.insert(speed);
  EXPECT_TRUE(speeds.contains(0) && speeds.contains(-1));
  // The last speed holds for the rest of the song, so it has to be the normal one again after the
  // standstill at 0 and the backward scroll at -1.
  EXPECT_EQ(std::get<1>(chart.SoflanDataList.Last()), 1);
}

/// For each millisecond, how sharply the sound grows there, summed over three bands.
std::vector<float> OnsetStrengths(const Signal& music) {
  constexpr int FramesPerMillisecond = Engine::AudioSampleRate / 1000;
  constexpr int Window = 12;
  const int length = music.Frames() / FramesPerMillisecond;
  std::vector<float> strengths(length);
  for (const float hertz : {500.0f, 2000.0f, 8000.0f}) {
    Filter filter;
    filter.Tune(hertz, 1);
    // Running totals: entry n is the energy of the first n milliseconds, so the energy of a window
    // is the difference of two entries.
    std::vector<double> energyBefore{0};
    for (int millisecond = 0; millisecond < length; ++millisecond) {
      // The small floor keeps silence from causing a division by zero or the logarithm of zero.
      double energy = 1e-6;
      for (int frame = 0; frame < FramesPerMillisecond; ++frame) {
        const float sample = filter.Run(music.At(millisecond * FramesPerMillisecond + frame, 0)).Band;
        energy += sample * sample;
      }
      energyBefore.push_back(energyBefore.back() + energy);
    }
    // Compares the 12 milliseconds after a point with the 12 before it: three times the energy
    // adds log 3, about 1.1, and a fall adds nothing. The first and last 12 milliseconds keep a
    // strength of 0 because a window is incomplete there.
    for (int at = Window; at + Window < length; ++at) {
      const double rise =
          (energyBefore[at + Window] - energyBefore[at]) / (energyBefore[at] - energyBefore[at - Window]);
      strengths[at] += static_cast<float>(std::max(0.0, std::log(rise)));
    }
  }
  return strengths;
}

/// What the game's mixer puts out for the song, once its sheet has been given the server's key.
Signal Listen(const Song& song) {
  const AssetCache cache(AssetCache::DefaultFolder());
  const Recipe recipe = SongSheet(Catalog(SourceRoot()), song);
  // Makes the sheet unless the cache already has it; this has to come before its file is opened
  // below.
  cache.Ensure(recipe);
  const auto sheet = Engine::Audio::AddCueSheet("song", cache.FileOf(recipe));
  EXPECT_FALSE(sheet->IsPlayable());
  sheet->SetKey(SongKeyInfo(song.Id).GetKey());
  EXPECT_GT(sheet->FindCue(1).value().Length, 10'000);

  const auto player = Engine::New<Engine::AudioPlayer>();
  player->SetCue(sheet, 0);
  player->Start();
  std::vector<Engine::AudioFrame> frames;
  // The cue's length is in milliseconds, so a song of 90,000 is advanced in 900 steps of a tenth
  // of a second.
  for (int tenth = 0; tenth < sheet->FindCue(0).value().Length / 100; ++tenth) Engine::Audio::Advance(0.1, &frames);
  Engine::Audio::Reset();
  Signal heard;
  for (const auto& [left, right] : frames) heard.Samples.insert(heard.Samples.end(), {left, right});
  return heard;
}

// A player who knows one song should not hear it again in another: no two share a form, a tempo, a key or a band.
TEST(Songs, EachHasAFormTempoKeyAndStyleOfItsOwn) {
  std::set<std::vector<Role>> forms;
  std::set<double> tempos;
  std::set<std::pair<int, bool>> keys;
  std::set<std::string> styles;
  for (const Song& song : Songs()) {
    std::vector<Role> form;
    for (const Section& section : song.Score.Sections) form.push_back(section.Role);
    const std::string name = song.Source.at("row").at("Name");
    EXPECT_TRUE(forms.insert(form).second) << name;
    EXPECT_TRUE(tempos.insert(song.Score.Bpm).second) << name;
    // The octave is dropped, so tonics 60 and 72 are the same key, while major and minor on one
    // tonic are two.
    EXPECT_TRUE(keys.emplace(song.Score.Tonic % 12, song.Score.IsMinor).second) << name;
    EXPECT_TRUE(styles.insert(song.Source.at("score").at("style")).second) << name;
  }
}

TEST(Scores, ReadSectionVariantsAndKeyChanges) {
  const Score& score = Songs().at(2).Score;
  ASSERT_EQ(score.Sections.back().Role, Role::Outro);
  const Section& lastChorus = score.Last(Role::Chorus);
  const Section& firstChorus = score.First(Role::Chorus);
  // The key of the first melody tone at or after the section's start; this relies on the melody
  // being in order of steps.
  const auto firstKeyOf = [&](const Section& section) {
    return std::ranges::find_if(score.Melody, [&](const Tone& tone) { return tone.Step >= section.Start; })->Key;
  };
  EXPECT_EQ(firstKeyOf(lastChorus) - firstKeyOf(firstChorus), 2) << "the last chorus goes up a tone";
  // The chords must move by the same two semitones as the melody, or the two would clash.
  EXPECT_EQ(score.ChordAt(lastChorus.Start).Keys[0] - score.ChordAt(firstChorus.Start).Keys[0], 2);
}

class RenderedSong : public testing::TestWithParam<size_t> {};

TEST_P(RenderedSong, IsLevelledAndItsOnsetsMeetItsCharts) {
  const Song& song = Songs().at(GetParam());
  const Signal music = Listen(song);
  EXPECT_NEAR(music.Frames() / SampleRate, 90, 20);
  EXPECT_LT(music.Peak(), 0.98f);
  EXPECT_NEAR(music.Loudness(0.5f), 0.155f, 0.015f);

  const std::vector<float> strengths = OnsetStrengths(music);
  for (const Ref<ChartData>& chart : song.Charts) {
    const std::vector<Gesture> gestures = GesturesOf(*chart);
    // The strength of the sound at all the gestures' starts, moved by lag milliseconds; a positive
    // lag looks later in the music.
    const auto strengthAt = [&](int lag) {
      float sum = 0;
      for (const Gesture& gesture : gestures) sum += strengths.at(std::lround(gesture.First->Time * 1000) + lag);
      return sum;
    };
    // Starting from 0 with a strict comparison lets another lag win only if it is really stronger.
    int bestLag = 0;
    for (int lag = -60; lag <= 60; ++lag) {
      if (strengthAt(lag) > strengthAt(bestLag)) bestLag = lag;
    }
    EXPECT_LE(std::abs(bestLag), 5) << "milliseconds between the notes and the sound";
    // The notes must also fall on a clear peak: in a nearly even sound the best lag could be close
    // to 0 by chance.
    EXPECT_GT(strengthAt(0), 2 * strengthAt(-40));
  }
}

// The parameter is the position in Songs, here 0 to 13, as the end of the range is left out; a
// further song is rendered here only if the range grows.
INSTANTIATE_TEST_SUITE_P(Songs, RenderedSong, testing::Range<size_t>(0, 14));

TEST(SceneMusic, LoopsWithoutASeam) {
  const Catalog catalog(SourceRoot());
  const Score score = Score::Read(catalog, "music/scenes/gacha_wait.json");
  const Signal music = PerformLoop(score, ReadPatches(catalog));
  const int loopFrames = FramesOf(score.TimeOf(score.Steps()));
  // The performance runs on past the loop's length, and its last 200 frames must match those one
  // loop earlier, so that jumping back by one loop continues the same wave.
  for (int frame = music.Frames() - 200; frame < music.Frames(); ++frame) {
    ASSERT_NEAR(music.At(frame, 0), music.At(frame - loopFrames, 0), 0.005f);
  }
}

TEST(Scores, RefuseBarsThatDoNotAddUp) {
  const std::vector<Stroke> strokes = ReadBar("5--.#7-.a");
  ASSERT_EQ(strokes.size(), 3u);
  // The sharp sign takes no time of its own, which leaves eight symbols of two steps each: the 7
  // is the fifth, so it starts at step 8, and with its dash it lasts 4.
  EXPECT_EQ(std::tuple(strokes[1].Step, strokes[1].Length, strokes[1].IsSharp), std::tuple(8, 4, true));
  // A dash needs a note directly before it to prolong, which "-1" and "1.-2" lack.
  for (const char* bar : {"", "123", "-1", "1.-2"}) EXPECT_THROW(ReadBar(bar), ContentError) << bar;
}

TEST(Voices, ReadKanaAsSpoken) {
  // Each syllable is written as two characters, consonant and vowel, with blanks for what is
  // silent. A small ょ replaces the vowel before it, ッ is a silent syllable and ー repeats the last
  // vowel. Tags are dropped, a run of marks gives one pause, and marks with no syllable before
  // them give nothing.
  const std::pair<const char*, const char*> cases[]{{"きょうは", "ko uha"},
                                                    {"テッソラー！", "te  sora a  "},
                                                    {"<color=#F00>ん</color>……ね", " n  ne"},
                                                    {"ーゃ、「」", ""}};
  for (const auto& [text, expected] : cases) {
    std::string spoken;
    for (const Syllable& syllable : ReadSyllables(text)) spoken += {syllable.Consonant, syllable.Vowel};
    EXPECT_EQ(spoken, expected) << text;
  }
  EXPECT_EQ(Speak("……", {}).Peak(), 0);
  EXPECT_NEAR(Speak("今日もよろしくね？", {}).Loudness(0.5f), 0.16f, 0.02f);
}

}  // namespace
}  // namespace Content
