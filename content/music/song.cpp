/*
 * Builds each song's assets: a cue sheet with the music and its preview, the chart files and a
 * jacket picture. `Song::ReadAll` parses the sources and composes the charts, and the two makers
 * at the end each call it, one for table rows and one for assets. Charts are serialised at once,
 * while the audio is rendered only when the recipe from `SongSheet` runs.
 */
#include "content/music/song.h"

#include <fmt/format.h>

#include "content/generator/placeholders.h"
#include "content/music/charts/chart_composer.h"
#include "content/music/score/band.h"
#include "content/music/song_keys.h"
#include "content/sound/sheets.h"
#include "engine/audio/cue_sheet_writer.h"
#include "engine/serialization/message_pack.h"

namespace Content {
namespace {

using Shared::ChartData;
using Shared::ChartDifficulty;

/// The first chorus, with a bar before and after it to fade over.
Signal PreviewOf(const Signal& music, const Score& score) {
  const Section& chorus = score.First(Role::Chorus);
  // The slice starts one bar before the chorus and its length is the distance to one bar after it.
  const int first = FramesOf(score.TimeOf(chorus.Start - StepsPerBar));
  Signal preview = music.Slice(first, FramesOf(score.TimeOf(chorus.End + StepsPerBar)) - first);
  preview.Fade(0.3f, static_cast<float>(score.TimeOf(StepsPerBar)));
  return preview;
}

template <class Record>
Recipe FileOf(const Record& record) {
  const auto bytes = Engine::MessagePack::Serialize(record);
  return Recipe::Of({bytes.begin(), bytes.end()});
}

void AddCharts(Catalog& catalog, const Song& song) {
  int difficulty = 0;
  // The increment comes first, so the charts of song 12 get the ids 121 to 124.
  for (const auto& chart : song.Charts) catalog.Add(ChartData::GetPath(song.ChartId(++difficulty)), FileOf(chart));
  // The common data is stored once per song, under the id of its first chart.
  catalog.Add(ChartData::GetCommonDataPath(song.ChartId(1)), FileOf(ComposeCommonData(song.Score)));
}

/// The largest type at which a line of the title fits across the jacket.
int TitleSize(const std::string& line) {
  constexpr double Width = 450;
  constexpr double LargestSize = 84;
  double ems = 0;
  // Estimates the width from UTF-8 bytes: an ASCII character counts 0.74 em and a three-byte one a
  // full em. Ten ASCII letters make 7.4 em and give size 60. An empty line divides by zero to
  // infinity, which the minimum turns into 84.
  for (const unsigned char byte : line) ems += byte < 0x80 ? 0.74 : 1.0 / 3;
  return static_cast<int>(std::min(LargestSize, Width / ems));
}

void AddJacket(Catalog& catalog, const Song& song) {
  Json values = song.Source.at("jacket");
  values["id"] = song.Id;
  values["unit"] = song.Source.at("row").at("UnitPrimaryKey");
  values["side"] = song.Id % 2 == 0 ? 1 : -1;
  // The top line gets three quarters of the size that would fit, so at most 63.
  values["topSize"] = TitleSize(values.at("top")) * 3 / 4;
  values["bottomSize"] = TitleSize(values.at("bottom"));
  catalog.AddPicture(fmt::format("music_jacket/music_jacket_{:07}.jpg", song.Id),
                     FillPlaceholders(catalog.ReadSource("music/jacket.svg"), values, Escape::Xml));
}

}  // namespace

Recipe SongSheet(const Catalog& catalog, const Song& song) {
  const std::uint64_t key = SongKeyInfo(song.Id).GetKey();
  // The score, patches and key are captured by value, so the function does not depend on `song` or
  // `catalog` still being there when it runs.
  const auto record = [score = song.Score, patches = ReadPatches(catalog), key] {
    const Signal music = Perform(score, patches);
    Engine::CueSheetWriter sheet;
    sheet.Add({.Id = 0, .Name = "song", .Category = Engine::SoundCategory::LiveMusic}, music.Samples);
    sheet.Add({.Id = 1, .Name = "preview", .Category = Engine::SoundCategory::LiveMusic},
              PreviewOf(music, score).Samples);
    return sheet.Finish(key);
  };
  // The score's digest speaks for the music here; the key is added because it also shapes the
  // finished sheet.
  return {Inputs().Code("music/song.cpp").Text(song.Score.Digest).Text(std::to_string(key)), record};
}

std::vector<Song> Song::ReadAll(const Catalog& catalog) {
  std::vector<Song> songs;
  for (const std::string& path : catalog.Sources("music/songs", ".json")) {
    // The reference holds for this round only, since the next `emplace_back` may move the songs.
    Song& song = songs.emplace_back();
    song.Source = catalog.ReadJson(path);
    song.Id = song.Source.at("row").at("Id");
    song.Score = Score::Read(catalog, path);
    // The order matters: a chart's index plus 1 serves as its difficulty in `ChartId` and in the
    // rows.
    for (const auto difficulty :
         {ChartDifficulty::Easy, ChartDifficulty::Normal, ChartDifficulty::Hard, ChartDifficulty::Expert}) {
      song.Charts.push_back(ComposeChart(song.Score, difficulty, song.Source.value("scrollTricks", false)));
    }
  }
  return songs;
}

CONTENT_MAKER(SongRows, Stage::Rows) { AddSongRows(catalog, Song::ReadAll(catalog)); }

CONTENT_MAKER(SongAssets, Stage::Assets) {
  for (const Song& song : Song::ReadAll(catalog)) {
    catalog.Add(CueSheetPath(fmt::format("music/music_{:07}", song.Id)), SongSheet(catalog, song));
    AddCharts(catalog, song);
    AddJacket(catalog, song);
  }
}

}  // namespace Content
