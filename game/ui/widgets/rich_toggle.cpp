/*
 * Switches labels and objects between the two states of a toggle. RichToggle activates and
 * deactivates whole objects, while ToggleTextMeshChanger changes only the opacity of its two
 * labels; both act from a subscription made in Start.
 */
#include "game/ui/widgets/rich_toggle.h"

namespace Game {

REGISTER(RichToggle, _toggle, _onText, _offText, _onObjects, _offObjects);
REGISTER(ToggleTextMeshChanger, _onText, _offText);

void RichToggle::SetText(const std::string& text) {
  SetOnText(text);
  SetOffText(text);
}

void RichToggle::SetOnText(std::string text) {
  // Either label may be absent, and its text is then dropped.
  if (_onText) _onText->SetText(std::move(text));
}

void RichToggle::SetOffText(std::string text) {
  if (_offText) _offText->SetText(std::move(text));
}

void RichToggle::Start() {
  _toggle->OnValueChanged().Subscribe(this, [this](bool isOn) { Show(isOn); });
}

void RichToggle::Show(bool isOn) {
  if (_onText) _onText->SetActive(isOn);
  if (_offText) _offText->SetActive(!isOn);
  for (const auto& object : _onObjects) object->SetActive(isOn);
  for (const auto& object : _offObjects) object->SetActive(!isOn);
}

void ToggleTextMeshChanger::Start() {
  const auto toggle = GetComponent<Toggle>();
  // It needs the toggle and both labels; if one is missing it stays idle.
  if (!toggle || !_onText || !_offText) return;
  toggle->OnValueChanged().Subscribe(this, [this](bool isOn) {
    _onText->SetAlpha(isOn ? 1 : 0);
    _offText->SetAlpha(isOn ? 0 : 1);
  });
}

}  // namespace Game
