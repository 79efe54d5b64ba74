#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class LiveLaneView;
class Option;

/// Shows what a set of live settings looks like: one note falls down the middle lane, again and again.
class PreviewNoteManager : public Component {
  COMPONENT(PreviewNoteManager, Component);

 public:
  Task<> InitializeAsync(Ref<Option> option);
  void StopUpdate();

 private:
  void Update() override;

  Weak<LiveLaneView> _laneView;
  Ref<Option> _option;
  Ref<Transform> _note;
  Ref<Transform> _scaleObject;
  /// When the note reaches the judge line.
  double _justTime = 0;
};

}  // namespace Game
