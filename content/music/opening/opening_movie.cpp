/*
 * Renders still pictures into movies, holding each for a number of beats of a score. ShootMovie
 * decodes one picture at a time, has Film crop and tint it for each frame and, given patches, adds
 * the performed score as sound. The two makers differ in where their shots come from: the opening
 * reads a list with its own beat counts, while song videos cycle through shared scenes until the
 * song is covered. Both feed the score's digest and the picture keys into their inputs.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/generator/placeholders.h"
#include "content/music/score/band.h"
#include "content/music/song.h"
#include "content/sound/sheets.h"
#include "engine/movie/movie_file.h"
#include "engine/render/bitmap.h"

namespace Content {
namespace {

using Engine::Bitmap;

struct FilmStock {
  int Width;
  int Height;
  int FramesPerSecond;
};

constexpr FilmStock OpeningStock{960, 540, 30};
/// A song's video is long, and lies behind the lanes.
constexpr FilmStock VideoStock{640, 360, 20};
constexpr int VideoShotBeats = 16;
constexpr float FadeSeconds = 0.6f;
constexpr float SoundGain = 0.75f;

struct Shot {
  Recipe Picture;
  int Beats;
};

/// Fills a frame with the middle `1 / zoom` of a picture, scaled by `brightness` and then whitened by `flash`.
void Film(const Bitmap& picture, float zoom, float brightness, float flash, Bitmap& frame) {
  const int width = frame.Width();
  const int height = frame.Height();
  const float scale = static_cast<float>(picture.Width()) / width / zoom;
  for (int y = 0; y < height; ++y) {
    // Offsets are taken from the centre. The blend below also reads the next row and column, so
    // the zoom has to stay above 1: with a picture and frame of 540 rows, zoom 1.01 puts the last
    // row at about 536.3, whereas zoom 1 would read row 540, past the end.
    const float sourceY = (y - height / 2) * scale + picture.Height() / 2;
    const int row = static_cast<int>(sourceY);
    const std::uint8_t* upper = picture.Row(row);
    const std::uint8_t* lower = picture.Row(row + 1);
    std::uint8_t* output = frame.Row(y);
    for (int x = 0; x < width; ++x) {
      const float sourceX = (x - width / 2) * scale + picture.Width() / 2;
      const int column = static_cast<int>(sourceX);
      const auto across = [&](const std::uint8_t* line, int at) {
        return line[at] + (line[at + 4] - line[at]) * (sourceX - column);
      };
      for (int channel = 0; channel < 3; ++channel) {
        const float top = across(upper, column * 4 + channel);
        const float value = (top + (across(lower, column * 4 + channel) - top) * (sourceY - row)) * brightness;
        output[x * 4 + channel] = static_cast<std::uint8_t>(value + (255 - value) * flash);
      }
    }
  }
}

/// Each shot cuts in on a beat with a soft flash, then drifts closer and pulses with the music.
/// Without `patches` the movie is silent.
Bytes ShootMovie(const std::vector<Shot>& shots, const Score& score, FilmStock stock, const PatchBank* patches) {
  const auto beat = static_cast<float>(score.TimeOf(StepsPerBeat));
  float length = 0;
  for (const Shot& shot : shots) length += shot.Beats * beat;

  Engine::MovieWriter movie(stock.Width, stock.Height, stock.FramesPerSecond);
  Bitmap frame(stock.Width, stock.Height);
  int frameCount = 0;
  float start = 0;
  for (const Shot& shot : shots) {
    const Bitmap picture = Bitmap::Decode(shot.Picture.Make());
    // Time comes from the movie-wide frame count, which carries on from shot to shot, so rounding
    // at the cuts does not add up.
    for (float time; (time = static_cast<float>(frameCount) / stock.FramesPerSecond) < start + shot.Beats * beat;
         ++frameCount) {
      const float age = time - start;
      // A shot starts on a whole beat, so its age modulo the beat restarts the pulse in step with
      // the music.
      const float zoom = 1.01f + 0.03f * age + 0.015f * std::exp(-10 * std::fmod(age, beat));
      // Fades from and to black: brightness is a half both 0.3 s after the start and 0.3 s before
      // the end.
      const float brightness = std::min({1.0f, time / FadeSeconds, (length - time) / FadeSeconds});
      // The first shot fades in from black, so it gets no flash.
      Film(picture, zoom, brightness, start == 0 ? 0 : 0.35f * std::exp(-12 * age), frame);
      movie.AddFrame(frame);
    }
    start += shot.Beats * beat;
  }
  if (!patches) return movie.Finish();
  // Keeps the sound no longer than the picture, even where the score goes on.
  Signal sound = Perform(score, *patches).Slice(0, FramesOf(length));
  sound.Scale(SoundGain);
  sound.Fade(0, FadeSeconds);
  movie.SetSound(sound.Samples);
  return movie.Finish();
}

}  // namespace

CONTENT_MAKER(OpeningMovie, Stage::Assets) {
  const Score score = Score::Read(catalog, "music/scenes/opening.json");
  Inputs inputs = Inputs().Code("music/opening").Text(score.Digest);
  std::vector<Shot> shots;
  for (const Json& shot : catalog.ReadJson("music/opening/shots.json")) {
    const std::string svg = catalog.ReadSource("music/opening/" + shot.at("template").get<std::string>());
    shots.push_back({catalog.Picture("shot.png", FillPlaceholders(svg, shot, Escape::Xml)), shot.at("beats")});
    inputs.Text(shots.back().Picture.Key).Number(shots.back().Beats);
  }
  const Recipe movie(inputs, [shots, score, patches = ReadPatches(catalog)] {
    return ShootMovie(shots, score, OpeningStock, &patches);
  });
  catalog.Add("movie/opening.usm", movie, Delivery::BuiltIn);
  catalog.Add("plain/movie/ondemand/opening.usm", movie);
}

/// The members of a song's unit take turns in front of changing scenery.
CONTENT_MAKER(MusicVideos, Stage::Assets) {
  const std::string svg = catalog.ReadSource("music/opening/video_shot.svg");
  const Json scenes = catalog.ReadJson("music/opening/video_shots.json");
  for (const Song& song : Song::ReadAll(catalog)) {
    if (!song.Source["row"].value("HasMovie", false)) continue;
    const int unit = song.Source["row"].at("UnitPrimaryKey");
    Inputs inputs = Inputs().Code("music/opening").Text(song.Score.Digest);
    std::vector<Shot> shots;
    // Rounds up to whole shots: a score of 40 beats gets three, 48 beats in all.
    for (int index = 0; index * VideoShotBeats * StepsPerBeat < song.Score.Steps(); ++index) {
      Json shot = scenes[index % scenes.size()];
      // The two offsets are two apart modulo 4, so left and right never name the same member: unit
      // 2 at index 3 gets 24 and 22.
      shot.update({{"unit", unit}, {"left", unit * 10 + 1 + index % 4}, {"right", unit * 10 + 1 + (index + 2) % 4}});
      shots.push_back({catalog.Picture("shot.png", FillPlaceholders(svg, shot, Escape::Xml)), VideoShotBeats});
      inputs.Text(shots.back().Picture.Key);
    }
    catalog.Add(fmt::format("plain/movie/ondemand/music_{:07}.usm", song.Id), inputs,
                [shots, score = song.Score] { return ShootMovie(shots, score, VideoStock, nullptr); });
  }
}

}  // namespace Content
