#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/generator/files.h"
#include "content/sound/sheets.h"
#include "content/sound/tap_packs.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_player.h"

namespace Content {
namespace {

// Where every player's volumes start.
constexpr float DefaultVolume = 0.7f;
// The usual peak of a song at that volume: the median of its 10 ms peaks, as measured on the mix of a live.
constexpr float UsualSongPeak = 0.27f;

/// The loudest sample that the mixer puts out for two just-perfect hits of a slot at once, at the default volume.
float PeakOfAChord(const Bytes& sheetFile) {
  Engine::Audio::Reset();
  Engine::Audio::SetCategoryVolume(static_cast<int>(Engine::SoundCategory::LiveSoundEffect), DefaultVolume);
  const auto sheet = Engine::New<Engine::CueSheet>(sheetFile);
  std::array<Engine::AudioPlayer, 2> hands;
  for (Engine::AudioPlayer& hand : hands) {
    hand.SetCue(sheet, 0);
    hand.Start();
  }
  std::vector<Engine::AudioFrame> heard;
  Engine::Audio::Advance(1, &heard);
  Engine::Audio::Reset();
  float peak = 0;
  for (const auto& [left, right] : heard) peak = std::max({peak, std::abs(left), std::abs(right)});
  return peak;
}

// A tap that peaks too high drives the mix into the limiter, which ducks the whole song under every chord. One that
// peaks too low is lost: taps sit about 12 dB under the song in loudness, but their attacks reach a third of its peaks.
TEST(TapSounds, AChordOfHitsLeavesTheSongRoomBelowFullScale) {
  const Catalog catalog(SourceRoot());
  const PatchBank patches = ReadPatches(catalog);
  for (const Json& pack : catalog.ReadJson("sound/tap_packs.json")) {
    for (const char* slot : {"Tap1", "Tap2", "SliderFlick", "Scratch", "LongLoop"}) {
      const float peak = PeakOfAChord(TapSheet(patches, pack.at("sounds"), slot));
      EXPECT_LT(peak, 1 - UsualSongPeak) << pack.at("row").at("Name").get<std::string>() << " " << slot;
      EXPECT_GT(peak, UsualSongPeak / 3) << pack.at("row").at("Name").get<std::string>() << " " << slot
                                         << " is barely heard";
    }
  }
}

}  // namespace
}  // namespace Content
