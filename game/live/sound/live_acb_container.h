#pragma once

#include <optional>

#include "engine/audio/cue_sheet.h"
#include "engine/core/array.h"
#include "game/prelude.h"
#include "shared/enums/live_enums.h"

namespace Game {

/// The cue sheets of the tap sounds that the player has chosen.
class LiveAcbContainer {
 public:
  /// `extraPath` names a sheet for `LiveSECategory::None`.
  explicit LiveAcbContainer(const std::optional<std::string>& extraPath = {});

  /// Empty when the sheet could not be read.
  const Ref<CueSheet>& operator[](LiveSECategory category) const { return _acbs[ToInt(category)]; }
  /// Unloads the sheets.
  void Dispose();

 private:
  Ref<CueSheet> Load(const std::string& name);

  Array<Ref<CueSheet>> _acbs;
  Array<std::string> _acbNames;
};

}  // namespace Game
