#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class LiveLaneView;
class Option;
struct Lane;

/// A copy of a note that falls down the middle lane at the settings' speed, size and lane scale, and starts again
/// once it has passed the last moment it could be hit.
class PreviewNote : public Component {
  COMPONENT(PreviewNote, Component);

 public:
  /// The lane a note falls down, of so many: the middle one, or the right of the two middle ones.
  static int MiddleLane(int laneCount) { return laneCount / 2; }

  void Initialize(Ref<Transform> scaleObject, Ref<Option> option);

 private:
  void Update() override;

  Ref<Transform> _scaleObject;
  const Lane* _lane = nullptr;
  float _missTime = 0;
  Ref<Option> _option;
  /// When the note reaches the judge line; the first fall begins at once.
  double _justTime = 0;
};

/// Shows what a set of live settings looks like: one note falls down the middle lane, again and again.
class PreviewNoteManager : public Component {
  COMPONENT(PreviewNoteManager, Component);

 public:
  Task<> InitializeAsync(Ref<Option> option);
  /// Also before the note has come: a start still waiting for its note then shows nothing.
  void StopUpdate();

 private:
  void DestroyNote();

  Weak<LiveLaneView> _laneView;
  Ref<PreviewNote> _note;
  /// Counts the starts and stops, so that a stop overtakes a start that is still loading.
  int _runs = 0;
};

}  // namespace Game
