#pragma once

#include <string_view>

#include "game/prelude.h"

namespace Game {

/// A feature that buttons and links already lead to but that is not there yet. The features are listed once, in the
/// table of not_yet_available.cpp, so that the list changes without rebuilding the game; a file that waits for one
/// declares the entries it names, as `extern const UpcomingFeature` in `namespace Upcoming`, and passes them here.
/// A feature is finished when its line is gone from the table: the link then names every file that still waits for
/// it. None waits now.
struct UpcomingFeature {
  /// The name that the log gives it.
  std::string_view Name;
  /// The content's number of the feature, and its name in the game's words.
  int Id = 0;
  std::string_view DisplayName;
};

/// Says 準備中です。 in place of the feature's screen.
void NotYetAvailable(const UpcomingFeature& feature);

}  // namespace Game
