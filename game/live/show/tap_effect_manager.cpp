/*
 * Turns judgements, empty taps and holds into effects that the base class takes from its pools. A
 * judgement plays its effect once, while a hold is kept in a list from StartHold until StopHold,
 * and LateUpdate moves its effect along with the note. Starting an effect depends on the player's
 * option; stopping does not, so effects that already run can still be ended.
 */
#include "game/live/show/tap_effect_manager.h"

#include "game/app/settings/option.h"

namespace Game {

namespace {

// Keeps only the sideways position, so a hold's effect slides left and right but does not follow
// the note along the other axes.
Vector3 PlaceOf(const Note& note) { return {note.GetTransform()->LocalPosition().x, 0, 0}; }

}  // namespace

REGISTER(TapEffectManager, _holdAnimations, _screenShakeAnimation);

void TapEffectManager::OnEvaluated(const Ref<Note>& note, Evaluation evaluation) {
  const auto option = Option::Current();
  // Zero for a missed note as well as for one without a direction, so a single test covers both
  // the shake and the flick effect.
  const int direction = IsConnected(evaluation) ? note->Data->Direction : 0;
  // Comes before the check of ShowTapEffect, since the shake has an option of its own.
  if (direction != 0 && option->Shaking && _screenShakeAnimation) _screenShakeAnimation->Restart();
  if (!option->ShowTapEffect) return;

  const Vector3 place = note->Lane->Position.From;
  PlayJudgement(note->VisualType, evaluation, place);
  if (direction == 0) return;
  const auto& flicks = _config->SlideFlickEffects;
  // The size of the direction picks the effect and its sign goes to Setup: with three effects, -5
  // gives index 2.
  PlayEffect(flicks[std::min(std::abs(direction), flicks.Count() - 1)], place).As<SlideFlickEffect>()->Setup(direction);
}

void TapEffectManager::PlayEmpty(const Lane& lane) {
  if (Option::Current()->ShowTapEffect) PlayEffect(_config->EmptyEffects[lane.SoundIndex], lane.Position.From);
}

void TapEffectManager::StartHold(const Ref<Note>& note) {
  if (!Option::Current()->ShowTapEffect) return;
  if (const auto* data = DataOf(note->VisualType); data && data->HoldEffect) {
    _holds.Add({note, PlayEffect(data->HoldEffect, note->Lane->Position.From)});
    _holds.Last().Effect->SetColor(data->Color);
  }
  if (note->VisualType == NoteType::StopStart) DiscGlowOf(*note).SetActive(true);
}

void TapEffectManager::StopHold(const Ref<Note>& note) {
  for (const Hold& hold : _holds) {
    if (hold.Head == note) hold.Effect->SetActive(false);
  }
  _holds.RemoveAll([&](const Hold& hold) { return hold.Head == note; });
  if (note->VisualType == NoteType::StopStart) DiscGlowOf(*note).SetActive(false);
}

void TapEffectManager::Reset() {
  for (const Hold& hold : std::exchange(_holds, {})) hold.Effect->SetActive(false);
  for (const auto& glow : _holdAnimations) glow->SetActive(false);
}

void TapEffectManager::LateUpdate() {
  // Runs from the back because StopHold removes entries from the list during the loop.
  for (int index = _holds.Count() - 1; index >= 0; --index) {
    // A copy, since StopHold takes the head by reference and still reads it after removing the
    // entry.
    const Hold hold = _holds[index];
    if (IsAlive(hold.Head)) {
      hold.Effect->GetTransform()->SetLocalPosition(PlaceOf(*hold.Head));
    } else {
      StopHold(hold.Head);
    }
  }
}

GameObject& TapEffectManager::DiscGlowOf(const Note& note) const {
  return *_holdAnimations[note.Data->IsLeftArea() ? 0 : 1];
}

}  // namespace Game
