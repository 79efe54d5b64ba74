#pragma once

#include "engine/async/task.h"
#include "engine/core/array.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/prelude.h"

namespace Game {

/// Questions that are asked once in a run of the application.
class OneTimePopup {
 public:
  /// True at once when the question has been asked before, whatever the answer was.
  static Task<bool> ShowOkCancelPopupAsync(DefinedGameTextType textType);
  static bool IsDisplayed(DefinedGameTextType textType) { return _displayed.Contains(textType); }
  static void SetDisplayed(DefinedGameTextType textType) { _displayed.Add(textType); }

 private:
  static inline Array<DefinedGameTextType> _displayed;
};

}  // namespace Game
