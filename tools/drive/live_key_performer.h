#pragma once

#include "engine/core/map.h"
#include "game/live/notes/note.h"

namespace Game {
class LiveMainPresenter;
}

namespace Tools {

/// Plays a running live with nothing but the keys that stand in for fingers.
class LiveKeyPerformer {
 public:
  explicit LiveKeyPerformer(Engine::Ref<Game::LiveMainPresenter> live) : _live(std::move(live)) {}
  LiveKeyPerformer(const LiveKeyPerformer&) = delete;
  ~LiveKeyPerformer();

  /// Feeds the key events of the next frame.
  void PlayFrame();

 private:
  /// -1 to push the slider left, 1 to push it right, or 0.
  int SliderPush() const;

  Engine::Ref<Game::LiveMainPresenter> _live;
  /// The note that each lane's key is down for.
  Engine::Map<int, Engine::Ref<Game::Note>> _pressed;
  Engine::Array<Engine::Ref<Game::Note>> _played;
};

}  // namespace Tools
