#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class ChartModel;

/// The window beside a song list, which the picker keeps on the selected chart and hides while the list is empty.
class MusicSelectWindowBase : public Component {
  COMPONENT(MusicSelectWindowBase, Component);

 public:
  virtual void OnSelectChart(const Ref<ChartModel>& model) = 0;
  /// Whether the list picks for a medley, which has a saved difficulty of its own.
  virtual bool IsMedley() const { return false; }
};

}  // namespace Game
