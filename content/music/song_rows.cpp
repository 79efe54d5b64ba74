/*
 * Derives the table rows for songs, charts, goals and hidden mixes. Each song yields its own row,
 * a row per chart with a computed level and trends, and then timings and note counts for the
 * stretches that medleys play. A stretch is a pair of steps taken from the score's form, and the
 * same stretch feeds both `TimingOf` and `NoteCountsOf`, so times and counts agree. Hidden mixes
 * look their songs up by id and therefore need the whole list.
 */
#include <algorithm>

#include "content/music/song.h"
#include "engine/serialization/message_pack.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/music_mix_master.h"

namespace Content {
namespace {

using Engine::Ref;
using Game::StockMaster;
using Shared::ChartData;
using Shared::ChartSectionType;
using Shared::NoteData;
using Shared::NoteType;

constexpr int LessonSongId = 1;
// Must match the number of charts that `Song::ReadAll` composes: chart rows follow the charts, but
// the goals that they refer to are counted by this.
constexpr int DifficultyCount = 4;
constexpr int DesignerCount = 3;

/// The stretch of a song that one place in a medley plays, in steps.
struct Stretch {
  ChartSectionType Section;
  int Start;
  int End;
};

// Take verse 64-192, build 192-256, chorus 256-384, break 384-448, build 448-512, chorus 512-640
// and outro 640-704. Begin is then 64-384, Middle 192-384, End 448-704 and DJSimulator 64-640. A
// form without a verse, build or chorus makes `First` or `Last` throw.
Stretch StretchOf(const Score& score, ChartSectionType section) {
  const int firstChorusEnd = score.First(Role::Chorus).End;
  switch (section) {
    case ChartSectionType::Begin: return {section, score.First(Role::Verse).Start, firstChorusEnd};
    case ChartSectionType::Middle: return {section, score.First(Role::Build).Start, firstChorusEnd};
    case ChartSectionType::End: return {section, score.Last(Role::Build).Start, score.Steps()};
    case ChartSectionType::DJSimulator: return {section, score.First(Role::Verse).Start, score.Last(Role::Chorus).End};
    default: return {section, 0, score.Steps()};
  }
}

// Where both have a key, `more` wins. The row is a copy, so the caller's stays as it was.
Json With(Json row, const Json& more) {
  row.update(more);
  return row;
}

Json TimingOf(const Score& score, const Stretch& stretch) {
  // A score has one tempo, so both ends carry it. The end flag is true only where the song goes on
  // past the stretch.
  return {{"StartTime", score.TimeOf(stretch.Start)},
          {"StartTimeBpm", score.Bpm},
          {"EndTime", score.TimeOf(stretch.End)},
          {"EndTimeBpm", score.Bpm},
          {"EnableLongMixStart", true},
          {"EnableLongMixEnd", stretch.End < score.Steps()}};
}

/// Counts with the live's own rules.
Json NoteCountsOf(const Ref<ChartData>& chart, const Score& score, const Stretch& stretch) {
  // `GetSectionNotes` takes its bounds from a mix row, so one is made in memory just for the
  // count.
  const auto mix = Engine::New<Game::MusicMixMaster>();
  mix->Section = stretch.Section;
  mix->StartTime = static_cast<float>(score.TimeOf(stretch.Start));
  mix->EndTime = static_cast<float>(score.TimeOf(stretch.End));
  mix->StartTimeBpm = mix->EndTimeBpm = static_cast<float>(score.Bpm);
  // `ToNormalChart` alters the chart in place, so it works on a deep copy made by a round trip
  // through MessagePack. Without the copy, the song's own chart would be simplified too.
  const auto simple = Engine::MessagePack::Deserialize<Ref<ChartData>>(Engine::MessagePack::SerializePlain(chart));
  simple->ToNormalChart();
  return {{"NormalCount", chart->GetSectionNotes(mix).Count()}, {"SimpleCount", simple->GetSectionNotes(mix).Count()}};
}

/// Twice the key's place on the circle of fifths, plus one for major; relative keys share a place.
int OpenKeyOf(const Score& score) {
  // Three semitones above a minor tonic lies its relative major, so both reach the same place.
  const int majorTonic = score.Tonic + (score.IsMinor ? 3 : 0);
  // Seven semitones make a fifth, so multiplying by 7 modulo 12 turns semitones into places on the
  // circle. Tonic 60 in major gives 0 and so 1; 67 in major gives place 1 and so 3; 69 in minor
  // becomes 72, place 0, and so 0.
  return majorTonic * 7 % 12 * 2 + (score.IsMinor ? 0 : 1);
}

double NotesPerSecond(const ChartData& chart, const Score& score, bool (*counts)(const NoteData&)) {
  const auto count =
      std::ranges::count_if(chart.NoteDataList, [&](const Ref<NoteData>& note) { return counts(*note); });
  // An average over the whole piece, quiet sections included, but without the ring-out after the
  // last bar.
  return static_cast<double>(count) / score.TimeOf(score.Steps());
}

/// In halves, from 1 for a note every two seconds to about 13 for six a second.
double LevelOf(const ChartData& chart, const Score& score) {
  const double density = NotesPerSecond(chart, score, [](const NoteData&) { return true; });
  // A density of 4 gives 6.4 * 2 - 3.6 = 9.2, or 9.7 with scroll tricks. The floor of 1 catches
  // sparse charts, where the formula falls below zero.
  const double level = std::max(1.0, 6.4 * std::sqrt(density) - 3.6 + (chart.SoflanDataList.Count() > 0 ? 0.5 : 0));
  // Half levels begin at 7: 9.2 becomes 9 and 9.7 becomes 9.5, while 2.8 becomes 3.
  return level < 7 ? std::round(level) : std::round(level * 2) / 2;
}

/// The radar's axes, each from 0 to 1: notes, scroll tricks, discs, the slider, and off-beat taps.
Json TrendsOf(const ChartData& chart, const Score& score) {
  // `fullRate` is the notes per second at which an axis reaches 1; anything denser is capped
  // there.
  const auto axis = [&](double fullRate, bool (*counts)(const NoteData&)) {
    return std::min(1.0, NotesPerSecond(chart, score, counts) / fullRate);
  };
  // The order of the values is the order of the axes. Scroll tricks are counted per chart rather
  // than per second: none gives 0.1, three about 0.43 and nine fill the axis.
  return {axis(7, [](const NoteData&) { return true; }), std::min(1.0, 0.1 + chart.SoflanDataList.Count() / 9.0),
          axis(0.5, [](const NoteData& note) { return note.GetGroup() == Shared::NoteGroup::Disc; }),
          axis(0.4, [](const NoteData& note) { return note.Type == NoteType::Slide; }),
          axis(2.5, [](const NoteData& note) { return note.Type == NoteType::Tap2; })};
}

/// Explains each kind of note in the bar before it first comes.
void AddLesson(Catalog& catalog, const Song& song) {
  const Json hints = catalog.ReadJson("music/lesson.json");
  // The lesson is taught on the Easy chart, which comes first and has `ChartId(1)`.
  const Ref<ChartData>& chart = song.Charts.front();
  std::map<int, Json> rows;
  for (const Json& hint : hints) {
    // A hint may name several note types; the first note of any of them decides its place.
    const auto first = std::ranges::find_if(chart->NoteDataList, [&](const Ref<NoteData>& note) {
      return std::ranges::count(hint.at("notes"), Json(Engine::ToString(note->Type))) > 0;
    });
    if (first == chart->NoteDataList.end()) throw ContentError("the lesson lacks " + hint["notes"].dump());
    // With bars of 2 s, a note at 8 s gives 4.01, so bar 4, and its hint goes to bar 3. The 0.01
    // keeps a note that rounding puts just before a bar line in its proper bar. If a bar is taken,
    // the loop below steps back to a free one: of two hints for bar 3, the later in the file goes
    // to bar 2.
    int measure = static_cast<int>((*first)->Time / song.Score.TimeOf(StepsPerBar) + 0.01) - 1;
    while (!rows.emplace(measure, hint.at("row")).second) --measure;
  }
  for (const auto& [measure, row] : rows) {
    catalog.AddRow("ChartLessonMaster", With(row, {{"ChartId", song.ChartId(1)}, {"MeasureIndex", measure}}));
  }
}

/// A song's release order is its file's place among the songs.
void AddSong(Catalog& catalog, const Song& song, int releaseOrder) {
  const Score& score = song.Score;
  const Json computed{{"DefaultOrder", releaseOrder},
                      {"MusicBpm", score.Bpm},
                      {"OpenKey", OpenKeyOf(score)},
                      {"CanFairUse", song.Source["row"].at("Category") != "Cover"},
                      {"UnlockDate", "past"}};
  // The written row is laid over the computed values, so a song's file can set any of them itself.
  catalog.AddRow("MusicMaster", With(computed, song.Source["row"]));

  for (int difficulty = 1; difficulty <= std::ssize(song.Charts); ++difficulty) {
    const ChartData& chart = *song.Charts[difficulty - 1];
    // `AchieveId` is the difficulty because `AddGoals` files its goals under that id; all charts
    // of a difficulty share them.
    catalog.AddRow("ChartMaster", {{"Id", song.ChartId(difficulty)},
                                   {"MusicPrimaryKey", song.Id},
                                   {"Difficulty", difficulty},
                                   {"Level", LevelOf(chart, score)},
                                   {"AchieveId", difficulty},
                                   {"Trends", TrendsOf(chart, score)},
                                   {"DesignerPrimaryKey", 1 + song.Id % DesignerCount}});
  }
  for (const auto section : {ChartSectionType::Full, ChartSectionType::Begin, ChartSectionType::Middle,
                             ChartSectionType::End, ChartSectionType::DJSimulator}) {
    const Stretch stretch = StretchOf(score, section);
    const int sectionId = static_cast<int>(section);
    // The full song gets note counts below but no mix row.
    if (section != ChartSectionType::Full) {
      catalog.AddRow("MusicMixMaster",
                     With({{"MusicPrimaryKey", song.Id}, {"Section", sectionId}}, TimingOf(score, stretch)));
    }
    for (int difficulty = 1; difficulty <= std::ssize(song.Charts); ++difficulty) {
      catalog.AddRow("ChartNoteCountMaster", With({{"ChartId", song.ChartId(difficulty)}, {"Section", sectionId}},
                                                  NoteCountsOf(song.Charts[difficulty - 1], score, stretch)));
    }
  }
  if (song.Id == LessonSongId) AddLesson(catalog, song);
}

/// The goals of a difficulty's charts pay coins, and diamonds for the last steps; harder charts pay more.
void AddGoals(Catalog& catalog, int difficulty) {
  constexpr int CoinSteps = 3;
  constexpr std::array ClearCounts{1, 5, 10, 30, 50};
  // Every type has as many steps as `ClearCounts` has entries.
  for (const std::string_view type : {"Score", "Combo", "ClearCount"}) {
    for (int step = 1; step <= std::ssize(ClearCounts); ++step) {
      const bool paysCoins = step <= CoinSteps;
      // On difficulty 4, steps 1 to 3 pay 1000, 2000 and 3000 coins, and steps 4 and 5 pay 20 and
      // 40 diamonds. Only clear counts store a real target; the other types store the step's
      // number.
      catalog.AddRow("ChartAchieveMaster",
                     {{"Id", difficulty},
                      {"Type", type},
                      {"Value", type == "ClearCount" ? ClearCounts[step - 1] : step},
                      {"RewardStockPrimaryKey", paysCoins ? StockMaster::CoinId : StockMaster::FreeDiamondId},
                      {"RewardAmount", difficulty * (paysCoins ? 250 * step : 5 * (step - CoinSteps))}});
    }
  }
}

/// A hidden mix runs from chorus to chorus.
void AddHiddenMix(Catalog& catalog, const Json& mix, const std::vector<Song>& songs) {
  const Json& ids = mix.at("TriggerMusicIds");
  for (size_t order = 0; order < ids.size(); ++order) {
    const auto song = std::ranges::find(songs, ids[order].get<int>(), &Song::Id);
    if (song == songs.end()) throw ContentError("a hidden mix names the unknown song " + ids[order].dump());
    const Score& score = song->Score;
    const Section& chorus = score.Last(Role::Chorus);
    // The first song comes in at its last build and the final one plays to its end; those between
    // play just their last chorus. A mix of a single song gets both exceptions and runs from the
    // build to the end.
    const Stretch stretch{ChartSectionType::Middle, order == 0 ? score.Last(Role::Build).Start : chorus.Start,
                          order + 1 == ids.size() ? score.Steps() : chorus.End};
    catalog.AddRow("HiddenMusicMixDetailMaster",
                   With({{"MixPrimaryKey", mix["Id"]}, {"Order", order}}, TimingOf(score, stretch)));
    for (int difficulty = 1; difficulty <= std::ssize(song->Charts); ++difficulty) {
      catalog.AddRow("HiddenMusicMixNoteCountMaster",
                     With({{"Id", mix["Id"]}, {"Order", order}, {"Difficulty", difficulty}},
                          NoteCountsOf(song->Charts[difficulty - 1], score, stretch)));
    }
  }
}

}  // namespace

// Release orders count from 1 in the order of `songs`. The hidden mixes themselves are rows
// already in the catalog; only their details are added here.
void AddSongRows(Catalog& catalog, const std::vector<Song>& songs) {
  for (int order = 1; order <= std::ssize(songs); ++order) AddSong(catalog, songs[order - 1], order);
  for (int difficulty = 1; difficulty <= DifficultyCount; ++difficulty) AddGoals(catalog, difficulty);
  for (const Json& mix : catalog.Rows("HiddenMusicMixMaster")) AddHiddenMix(catalog, mix, songs);
}

}  // namespace Content
