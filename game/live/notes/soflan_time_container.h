#pragma once

#include "engine/scene/component.h"
#include "game/live/notes/note_time_manager.h"

namespace Game {

/// A moment on both of a live's clocks: when a note is due, or for the song's player, now. Inside a subclass the frame
/// clock is `Engine::Time`.
class SoflanTimeContainer : public Component {
  COMPONENT(SoflanTimeContainer, Component);

 public:
  /// Seconds on the live's clock.
  float Time() const { return _time; }
  /// The same moment on the scroll clock.
  float SoflanTime() const { return _soflanTime; }

  void SetTime(float time, const NoteTimeManager& soflanManager) {
    _time = time;
    _soflanTime = soflanManager.GetTime(time);
  }

 protected:
  float _time = 0;
  float _soflanTime = 0;
};

}  // namespace Game
