#include "game/live/sound/open_key_utility.h"

#include "game/masters/music/music_master.h"

namespace Game {

namespace {

constexpr int TotalKeyLength = 24;
constexpr int HarmonicRating = 12;
constexpr int ModulationRating = 6;

}  // namespace

int OpenKeyUtility::CalcRating(int previousKey, int nextKey) {
  const int step = nextKey - previousKey;
  const auto isAmong = [step](std::initializer_list<int> steps) {
    return std::ranges::any_of(steps, [step](int good) { return good == step || good == step + TotalKeyLength; });
  };
  if (isAmong({-2, 0, 2, 1})) return HarmonicRating;
  return isAmong({-1, 7, -10, 4, -6}) ? ModulationRating : 0;
}

int OpenKeyUtility::CalcRating(const MusicMaster& previous, const MusicMaster& next) {
  return CalcRating(previous.OpenKey, next.OpenKey);
}

}  // namespace Game
