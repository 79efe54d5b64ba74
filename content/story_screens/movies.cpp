// The short films of the story screens and the town: each unit's introduction, and the films that the town's screens
// loop, silent on the map and heard in their popup.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/generator/catalog.h"
#include "content/generator/placeholders.h"
#include "content/music/score/band.h"
#include "content/music/score/score.h"
#include "content/sound/sheets.h"
#include "engine/movie/movie_file.h"
#include "engine/render/bitmap.h"

namespace Content {
namespace {

using Engine::Bitmap;

constexpr int Width = 640;
constexpr int Height = 360;
constexpr int FramesPerSecond = 15;
// At 15 frames a second this makes 45 frames for each picture.
constexpr float ShotSeconds = 3;
constexpr float FadeSeconds = 0.4f;

/// The middle of a picture, drawn `zoom` times larger, darkened by `brightness`.
void Film(const Bitmap& picture, float zoom, float brightness, Bitmap& frame) {
  // Source pixels per output pixel: a picture 1280 wide at zoom 1.25 gives 1280 / 640 / 1.25 =
  // 1.6. The width sets the scale for both axes, so the picture keeps its proportions.
  const float scale = static_cast<float>(picture.Width()) / Width / zoom;
  for (int y = 0; y < Height; ++y) {
    // A picture flatter than the frame would run out of rows at the top and bottom; clamping
    // repeats its edge rows there instead of reading outside it.
    const int row = std::clamp(static_cast<int>((y - Height / 2) * scale + picture.Height() / 2.0f), 0,
                               picture.Height() - 1);
    const std::uint8_t* source = picture.Row(row);
    std::uint8_t* output = frame.Row(y);
    for (int x = 0; x < Width; ++x) {
      const int column = std::clamp(static_cast<int>((x - Width / 2) * scale + picture.Width() / 2.0f), 0,
                                    picture.Width() - 1);
      for (int channel = 0; channel < 3; ++channel) {
        // The product has to fit a byte, so brightness must lie between 0 and 1; Shoot clamps it
        // before the call.
        output[x * 4 + channel] = static_cast<std::uint8_t>(source[column * 4 + channel] * brightness);
      }
      output[x * 4 + 3] = 255;
    }
  }
}

/// Each picture drifts closer for a few seconds; the film fades in and out, under a loop of the town's music.
Bytes Shoot(const std::vector<Recipe>& pictures, const Score& score, const PatchBank& patches) {
  const float length = ShotSeconds * static_cast<float>(pictures.size());
  Engine::MovieWriter movie(Width, Height, FramesPerSecond);
  Bitmap frame(Width, Height);
  int frameCount = 0;
  for (size_t shot = 0; shot < pictures.size(); ++shot) {
    const Bitmap picture = Bitmap::Decode(pictures[shot].Make());
    const float start = ShotSeconds * static_cast<float>(shot);
    // The frame count runs on through the whole film and is not reset per shot, so time is
    // measured from the start of the film: the second picture begins at frame 45, at 3 seconds.
    for (float time; (time = static_cast<float>(frameCount) / FramesPerSecond) < start + ShotSeconds; ++frameCount) {
      const float age = time - start;
      // The smallest term wins. Each shot starts at 0.2 and is fully lit after 0.32 seconds, and
      // it dips back towards 0.2 at a cut. The last term has no such floor, so only the end of the
      // film goes down towards black.
      const float brightness =
          std::min({1.0f, age / FadeSeconds + 0.2f, (start + ShotSeconds - time) / FadeSeconds + 0.2f,
                    (length - time) / FadeSeconds});
      // Over its three seconds a shot closes in from 1.02 to nearly 1.14.
      Film(picture, 1.02f + 0.04f * age, std::clamp(brightness, 0.0f, 1.0f), frame);
      movie.AddFrame(frame);
    }
  }
  // The music is cut to the length of the pictures before it is faded, so that the fade at the end
  // falls on the film's last moments.
  Signal sound = Perform(score, patches).Slice(0, FramesOf(length));
  sound.Scale(0.6f);
  sound.Fade(FadeSeconds, FadeSeconds * 2);
  movie.SetSound(sound.Samples);
  return movie.Finish();
}

}  // namespace

CONTENT_MAKER(StoryScreenMovies, Stage::Assets) {
  const Score score = Score::Read(catalog, "music/scenes/home.json");
  const auto film = [&](const std::string& path, std::vector<Recipe> pictures) {
    // The inputs name this source, the score and every picture, so a change to one of them changes
    // what the film is made from.
    Inputs inputs = Inputs().Code("story_screens/movies.cpp").Text(score.Digest);
    for (const Recipe& picture : pictures) inputs.Text(picture.Key);
    // The maker holds its own copies of the pictures, score and patches, and so depends on no
    // local variable of this function.
    catalog.Add(path, inputs, [pictures, score, patches = ReadPatches(catalog)] {
      return Shoot(pictures, score, patches);
    });
  };

  const std::string group = catalog.ReadSource("cast/pictures/unit_group.svg");
  const std::string card = catalog.ReadSource("story_screens/movie_title.svg");
  for (const Json& unit : catalog.Rows("UnitMaster")) {
    if (!unit.value("CanTraining", false)) continue;
    const int id = unit.at("Id");
    // Unit 3 becomes unit_introduction_03.usm, with two pictures and thus six seconds. The unit's
    // row fills the placeholders of both.
    film(fmt::format("plain/movie/ondemand/unit_introduction_{:02}.usm", id),
         {catalog.Picture("members.png", FillPlaceholders(group, unit, Escape::Xml)),
          catalog.Picture("title.png", FillPlaceholders(card, unit, Escape::Xml))});
  }

  const std::string scene = catalog.ReadSource("story_screens/movie_scene.svg");
  for (const Json& shot : catalog.ReadJson("story_screens/town_movies.json")) {
    std::vector<Recipe> pictures;
    for (const Json& picture : shot.at("shots")) {
      pictures.push_back(catalog.Picture("scene.png", FillPlaceholders(scene, picture, Escape::Xml)));
    }
    // The file name comes from the JSON as it stands, so it has to carry its own extension.
    film("plain/movie/ondemand/" + shot.at("file").get<std::string>(), std::move(pictures));
  }
}

}  // namespace Content
