#pragma once

#include "game/live/notes/note.h"
#include "game/live/notes/note_time_manager.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class SoundManager;

/// A turntable, which spins with the scroll and flashes when it is scratched.
class Disc : public Component, public IEvaluated {
  COMPONENT(Disc, Component);

 public:
  void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) override;
  /// Lays a club's record on the platter. Without one the house record shows.
  void SetSprite(const Ref<Sprite>& sprite);

  /// The stops and reverses that belong to this disc.
  NoteTimeManager SoflanManager;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<Animation> _animation;
  NoteType _animationNoteType{};
  Ref<Transform> _platter;
  Ref<SpriteRenderer> _record;
  Ref<Transform> _center;
  Weak<SoundManager> _soundManager;
};

}  // namespace Game
