/*
 * Runs the content generator from the command line. Generate loads rows into a catalog, lets the
 * makers add to it stage by stage, packs bundles, checks the whole for faults and only then
 * publishes. With --draw, --play or --say it writes a single file and stops early. Errors reach
 * main as exceptions and end the process with exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "content/generator/asset_cache.h"
#include "content/generator/bundles.h"
#include "content/generator/catalog.h"
#include "content/generator/files.h"
#include "content/generator/master_files.h"
#include "content/generator/publisher.h"
#include "content/generator/source_files.h"
#include "content/music/score/band.h"
#include "content/sound/sheets.h"
#include "content/sound/voice/speech.h"
#include "engine/core/date_time.h"

namespace Content {
namespace {

struct Options {
  std::string Output = VELK_SOURCE_DIR "/build/content";
  std::string Cache;
  /// The day that dates such as "today+7" count from; empty for the real one.
  std::string Today;
  // This may be 0 where the number is unknown; the publisher then works on the calling thread
  // alone.
  unsigned Workers = std::thread::hardware_concurrency();
  /// An SVG file and the picture to make of it.
  std::vector<std::string> Draw;
  /// A song or scene score and the WAV file to play it to.
  std::vector<std::string> Play;
  /// A character id, a line and the WAV file to speak it to.
  std::vector<std::string> Say;
};

/// 32-bit float, 48 kHz stereo.
std::vector<std::uint8_t> WaveFile(const Signal& sound) {
  // The format stores sizes in 32 bits, which limits the samples to just under 4 GiB.
  const auto bytes = static_cast<std::uint32_t>(sound.Samples.size() * sizeof(float));
  std::vector<std::uint8_t> file;
  // Appends a value as it lies in memory. Its type decides how many bytes are written, hence the
  // exact types below, and the file comes out right on a little-endian machine.
  const auto add = [&file](const auto value) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    file.insert(file.end(), first, first + sizeof(value));
  };
  for (const char letter : std::string_view("RIFF")) file.push_back(letter);
  // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk with its
  // header, and 8 of the data chunk's header, which makes 36, and then the samples.
  add(36 + bytes);
  for (const char letter : std::string_view("WAVEfmt ")) file.push_back(letter);
  add(std::uint32_t{16});
  // Format 3 is floating point; plain integer samples would be 1.
  add(std::uint16_t{3});
  add(std::uint16_t{2});
  add(static_cast<std::uint32_t>(SampleRate));
  // Bytes per second: 48000 frames of 2 channels with 4 bytes each make 384000. The next field is
  // the size of one frame, 8 bytes.
  add(static_cast<std::uint32_t>(SampleRate * 2 * sizeof(float)));
  add(std::uint16_t{2 * sizeof(float)});
  add(std::uint16_t{32});
  for (const char letter : std::string_view("data")) file.push_back(letter);
  add(bytes);
  const auto* samples = reinterpret_cast<const std::uint8_t*>(sound.Samples.data());
  file.insert(file.end(), samples, samples + bytes);
  return file;
}

// Runs the makers of one stage, in the order in which Maker::All lists them, and puts a maker's
// name before its failure. The first failure ends the stage.
void RunMakers(Catalog& catalog, Stage stage) {
  for (const Maker* maker : Maker::All()) {
    try {
      if (maker->RunsIn == stage) maker->Run(catalog);
    } catch (const std::exception& error) {
      throw ContentError(fmt::format("{}: {}", maker->Name, error.what()));
    }
  }
}

std::chrono::system_clock::time_point Now(const Options& options) {
  // Giving the day makes a run repeatable, since dates in the sources then do not depend on the
  // clock.
  if (options.Today.empty()) return std::chrono::system_clock::now();
  return std::chrono::system_clock::from_time_t(Engine::DateTime::Parse(options.Today).ToUnixSeconds());
}

// The order of the steps matters, because each one works on what the earlier ones have put into
// the catalog. The result is the exit code of the process.
int Generate(const Options& options) {
  const auto start = std::chrono::steady_clock::now();
  Catalog catalog(SourceRoot());
  AddRowFiles(catalog);
  RunMakers(catalog, Stage::Rows);
  // The three single-file modes see the rows of the first stage but no derived rows or asset
  // files. They return before the output folder is touched, and if several are given, the first
  // one tested here wins.
  if (!options.Draw.empty()) {
    WriteFile(std::filesystem::absolute(options.Draw[1]),
              catalog.Picture(options.Draw[1], ReadText(options.Draw[0])).Make());
    return 0;
  }
  if (!options.Play.empty()) {
    WriteFile(std::filesystem::absolute(options.Play[1]),
              WaveFile(Perform(Score::Read(catalog, options.Play[0]), ReadPatches(catalog))));
    return 0;
  }
  if (!options.Say.empty()) {
    const Json timbres = catalog.ReadJson("sound/voice/timbres.json");
    WriteFile(std::filesystem::absolute(options.Say[2]),
              WaveFile(Speak(options.Say[1], TimbreOf(TimbreSettings(timbres, options.Say[0])))));
    return 0;
  }
  // Derived rows come after all plain ones, so that their makers find the tables filled, whatever
  // order the makers of the first stage ran in.
  RunMakers(catalog, Stage::DerivedRows);
  AddAssetFiles(catalog);
  RunMakers(catalog, Stage::Assets);

  const AssetCache cache(options.Cache.empty() ? AssetCache::DefaultFolder() : std::filesystem::path(options.Cache));
  PackBundles(catalog, cache);
  // Faults are gathered rather than thrown, so one run reports them all.
  std::vector<std::string> faults = AddMasterFiles(catalog, Now(options));
  for (std::string& fault : catalog.MissingAssets()) faults.push_back(std::move(fault));
  for (const std::string& fault : faults) fmt::print(stderr, "content: {}\n", fault);
  // Stopping here leaves the output folder as the last good run filled it.
  if (!faults.empty()) return 1;

  const PublishResult result = Publish(catalog, cache, options.Output, options.Workers);
  fmt::print("content: {} files, {} of them made anew, in {:.1f} s\n", result.AssetCount, result.MadeCount,
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}

}  // namespace
}  // namespace Content

int main(int argc, char** argv) {
  Content::Options options;
  CLI::App app("Generates the sample content from the sources in content/.");
  app.add_option("--out", options.Output, "The folder to fill")->capture_default_str();
  app.add_option("--cache", options.Cache, "Where made assets are kept, if not in the user's cache folder");
  app.add_option("--today", options.Today, "The day, as 2030-01-31, that dates in the sources count from");
  app.add_option("--jobs", options.Workers, "How many assets to make at once")->capture_default_str();
  // The fixed count is what lets Generate index the two values once the list is not empty; the
  // same holds for the options below.
  app.add_option("--draw", options.Draw, "Only draw one SVG file, to a .png or .jpg")->expected(2);
  app.add_option("--play", options.Play, "Only play one score, such as music/songs/01_first_step.json, to a .wav")
      ->expected(2);
  app.add_option("--say", options.Say, "Only speak one line, as: CHARACTER TEXT OUT.wav")->expected(3);
  // This macro returns from main by itself, after --help as well as after a bad argument.
  CLI11_PARSE(app, argc, argv);
  try {
    return Content::Generate(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "content: {}\n", error.what());
    return 1;
  }
}

#if __has_feature(address_sanitizer)

// The pictures' fonts keep their configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

#endif
