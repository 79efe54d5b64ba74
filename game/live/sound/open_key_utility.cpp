#include "game/live/sound/open_key_utility.h"

#include <array>

#include "game/masters/music/music_master.h"

namespace Game {

namespace {

constexpr int TotalKeyLength = 24;
constexpr int HarmonicRating = 12;
constexpr int ModulationRating = 6;
/// Steps along the key wheel that sound in tune, and those that change key without a clash.
constexpr std::array HarmonicDiffArray = {-2, 0, 2, 1};
constexpr std::array ModulationDiffArray = {-1, 7, -10, 4, -6};

}  // namespace

int OpenKeyUtility::CalcRating(int previousKey, int nextKey) {
  const int step = nextKey - previousKey;
  const auto isAmong = [step](const auto& steps) {
    return std::ranges::any_of(steps, [step](int good) { return good == step || good == step + TotalKeyLength; });
  };
  if (isAmong(HarmonicDiffArray)) return HarmonicRating;
  return isAmong(ModulationDiffArray) ? ModulationRating : 0;
}

int OpenKeyUtility::CalcRating(const MusicMaster& previous, const MusicMaster& next) {
  return CalcRating(previous.OpenKey, next.OpenKey);
}

}  // namespace Game
