#include <gtest/gtest.h>

#include "game/dj_simulator/dj_simulator_sound_manager.h"

namespace Game {
namespace {

TEST(DJSimulatorTimeText, KeepsTenPlacesWithTheMinutesPaddedByBlanks) {
  const std::pair<float, std::string_view> cases[] = {
      {0, "  00:00.00"},      {83.456f, "  01:23.45"}, {599.999f, "  09:59.99"},
      {6000, " 100:00.00"},   {60, "  01:00.00"},
      // During a mix the time left in the song runs below 0, which shows as 0.
      {-3.2f, "  00:00.00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DJSimulatorSoundManager::FormatTime(seconds), text) << seconds;
}

}  // namespace
}  // namespace Game
