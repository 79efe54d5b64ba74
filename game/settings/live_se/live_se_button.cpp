/*
 * Plays tap sounds when their buttons are touched. An ordinary sound plays one judgement per click
 * and steps through the list, while a long loop sustains from press to release and may then end in
 * a judgement. Buttons hold no player of their own: they look up a view among their ancestors'
 * children, which keeps the player, the position in the list and the running loop.
 */
#include "game/settings/live_se/live_se_button.h"

#include "game/masters/live/live_se_master.h"

namespace Game {

namespace {

/// The cue of a long loop's sheet that sustains.
constexpr Evaluation HoldCue = Evaluation::None;

}  // namespace

REGISTER(LiveSESettingEvaluationView, _showAnimation, _evaluations, _evaluateLabels);
REGISTER(LiveSEButton, _categoryMark, _categoryColors, _buttonText);

void LiveSESettingEvaluationView::Prepare(const Ref<LiveSEMaster>& sound, const Ref<RectTransform>& button) {
  // The same sound on another button starts again from the first judgement, but keeps its player,
  // which is replaced only when the sound changes.
  if (sound != _master || button != _showTransform.Lock()) _index = 0;
  if (sound != _master) {
    if (_sePlayer) _sePlayer->Dispose();
    _sePlayer = New<SingleAcbPlayerOf<Evaluation>>(LiveSEMaster::GetAcbPath(sound->Id));
  }
  _master = sound;
  _showTransform = button;
}

void LiveSESettingEvaluationView::Play(const Ref<LiveSEMaster>& sound, const Ref<RectTransform>& button) {
  // The pause is used up here, before Prepare, so the skipped call does not advance the list.
  if (std::exchange(_isPaused, false)) return;
  Prepare(sound, button);
  _sePlayer->Play(_evaluations[_index]);
  for (int index = 0; const auto& label : _evaluateLabels) label->SetActive(index++ == _index);
  const auto corners = button->WorldCorners();
  GetTransform()->SetPosition((corners[1] + corners[2]) / 2);
  _showAnimation->Restart();
  // Wraps round: with three judgements the index runs 0, 1, 2, 0.
  _index = (_index + 1) % _evaluations.Count();
}

void LiveSESettingEvaluationView::BeginLongLoop(const Ref<LiveSEMaster>& sound, const Ref<RectTransform>& button) {
  Prepare(sound, button);
  _playback = _sePlayer->Play(HoldCue);
}

void LiveSESettingEvaluationView::EndLongLoop(const Ref<RectTransform>& button) {
  if (_playback.IsRemoved()) return;
  std::exchange(_playback, {}).Stop();
  // A null button, as after a drag or when the pointer leaves, ends the loop without a judgement.
  if (button && _master->IsLongLoop() && _sePlayer->Exists(Evaluation::JustPerfect)) Play(_master, button);
}

void LiveSEButton::SetData(Ref<LiveSEMaster> sound) {
  _master = std::move(sound);
  _categoryMark->SetColor(_categoryColors.ElementAtOrDefault(ToInt(_master->Category)));
  _buttonText->SetText(_master->Name);
}

void LiveSEButton::PointerDown(const PointerEvent& event) {
  Base::PointerDown(event);
  if (IsInteractable() && _master->IsLongLoop()) EvaluationView()->BeginLongLoop(_master, GetRectTransform());
}

void LiveSEButton::PointerClick(const PointerEvent& event) {
  Base::PointerClick(event);
  if (IsInteractable() && !_master->IsLongLoop()) PlayAsync().Forget();
}

void LiveSEButton::PointerUp(const PointerEvent& event) {
  Base::PointerUp(event);
  EvaluationView()->EndLongLoop(event.IsDragging ? nullptr : GetRectTransform());
}

void LiveSEButton::PointerExit(const PointerEvent& event) {
  Base::PointerExit(event);
  EvaluationView()->EndLongLoop(nullptr);
}

Task<> LiveSEButton::PlayAsync() {
  // A Pause called by another handler in the frame of the click still catches this Play.
  co_await NextFrame();
  EvaluationView()->Play(_master, GetRectTransform());
}

// The nearest ancestor with a view below it wins. Callers use the result unchecked, so such a view
// must exist.
Ref<LiveSESettingEvaluationView> LiveSEButton::EvaluationView() const {
  for (auto above = GetGameObject()->Parent(); above; above = above->Parent()) {
    if (const auto view = above->GetComponentInChildren<LiveSESettingEvaluationView>()) return view;
  }
  return nullptr;
}

}  // namespace Game
