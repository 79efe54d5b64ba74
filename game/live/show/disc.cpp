/*
 * Turns the platter and its centre marker by the disc's own scroll time, and restarts an animation
 * when a note of the chosen type is judged.
 */
#include "game/live/show/disc.h"

#include "engine/render/renderer.h"
#include "game/live/live_main_presenter.h"
#include "game/live/sound/sound_manager.h"

namespace Game {

namespace {

constexpr float DegreesPerSecond = -100;
/// The marker in the middle ticks round like a ring of lamps.
constexpr float CenterStep = 8;

}  // namespace

REGISTER(Disc, _animation, _animationNoteType, _platter, _record, _center);

void Disc::Start() { _soundManager = GetComponentInParent<LiveMainPresenter>()->GetSoundManager(); }

void Disc::LateUpdate() {
  // The angle comes from the song's time, not from adding up frames, so stops and reverses leave
  // no drift.
  const float angle = DegreesPerSecond * SoflanManager.GetTime(_soundManager->Time());
  _platter->SetLocalEulerAngles({0, 0, angle});
  // Rounds towards zero: -20 degrees gives -16.
  _center->SetLocalEulerAngles({0, 0, std::trunc(angle / CenterStep) * CenterStep});
}

void Disc::OnEvaluated(const Ref<Note>& note, Evaluation) {
  if (note->VisualType == _animationNoteType) _animation->Restart();
}

void Disc::SetSprite(const Ref<Sprite>& sprite) {
  if (sprite) _record->SetSprite(sprite);
}

}  // namespace Game
