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
  /// Also before the note has come: a start still waiting for its note then shows nothing.
  void StopUpdate();

 private:
  void Update() override;
  void DestroyNote();

  Weak<LiveLaneView> _laneView;
  Ref<Option> _option;
  Ref<Transform> _note;
  Ref<Transform> _scaleObject;
  /// When the note reaches the judge line.
  double _justTime = 0;
  /// Counts the starts and stops, so that a stop overtakes a start that is still loading.
  int _runs = 0;
};

}  // namespace Game
