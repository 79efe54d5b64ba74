/*
 * Switches toggles on and off, keeps those in a group exclusive and animates the objects that show
 * their state. A tap or a setter goes to Set, which applies the group's rules, and Become then
 * stores the state, updates the looks and publishes the value. A group finds its members by
 * searching below itself and through a list of weak references to toggles that named it. Each look
 * glides a single amount between 0 and 1, from which colours and position are worked out.
 */
#include "engine/ui/toggle.h"

#include "engine/animation/ease.h"
#include "engine/async/waits.h"
#include "engine/render/image.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"

namespace Engine {

REGISTER(ToggleGroup, _allowSwitchOff);
REGISTER(Toggle, _isOn, _grouped, _group, _toggleLabel);
REGISTER(ToggleLook, _when, _onColor, _offColor, _onOutlineColor, _offOutlineColor, _onX, _offX);

namespace {

constexpr float GlideSeconds = 0.15f;

const ImpliedComponent impliedLook(&TypeOf<ToggleLook>, {"when", "onColor", "onOutlineColor", "onX"});

Subject<Ref<Toggle>>& AnyTap() {
  // Created on first use and never destroyed, so it stays usable while other static objects are
  // torn down.
  static auto& taps = *new Subject<Ref<Toggle>>;
  return taps;
}

}  // namespace

Array<Ref<Toggle>> ToggleGroup::Toggles() const {
  auto toggles = GetComponentsInChildren<Toggle>(true);
  for (const auto& joined : _joined) {
    // Skips members that are gone, and those already found below the group, so none is listed
    // twice.
    if (IsAlive(joined) && !toggles.Contains(joined.Lock())) toggles.Add(joined.Lock());
  }
  return toggles.Where(
      [this](const Ref<Toggle>& toggle) { return toggle->Group() == this && !toggle->GetGameObject()->IsDoomed(); });
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  return Toggles().FirstOrDefault([](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Become goes past the check in Set, so even the last toggle goes off in a group that otherwise
  // keeps one on.
  for (const auto& toggle : Toggles()) toggle->Become(false, notify);
}

void ToggleGroup::Start() {
  if (_allowSwitchOff || ActiveToggle()) return;
  const auto first = Toggles().FirstOrDefault([](const Ref<Toggle>& toggle) { return toggle->IsActiveAndEnabled(); });
  if (first) first->SetIsOn(true);
}

Ref<ToggleGroup> Toggle::Group() const {
  // A named group wins over one higher in the tree, and an ungrouped toggle returns the empty
  // reference.
  if (_group || !_grouped) return _group;
  return GetComponentInParent<ToggleGroup>();
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  _group = group;
  // Clearing this along with the group stops Group from falling back to a parent.
  _grouped = static_cast<bool>(group);
  JoinGroup();
  // A toggle that arrives switched on wins, and the members that were on go off.
  if (!group || !_isOn) return;
  for (const auto& other : group->Toggles()) {
    if (other != this) other->Become(false, true);
  }
}

void Toggle::SetText(std::string text) { _toggleLabel->SetText(std::move(text)); }

Observable<Ref<Toggle>> Toggle::OnAnyTap() { return AnyTap(); }

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  const bool wasOn = _isOn;
  SetIsOn(!wasOn);
  // Set may refuse to turn off the group's last toggle, so the tap is reported only if the state
  // really changed.
  if (_isOn != wasOn) AnyTap().OnNext(this);
}

void Toggle::OnEnable() {
  Base::OnEnable();
  Show(true);
}

void Toggle::OnFieldsChanged() {
  Base::OnFieldsChanged();
  _value.SetValueWithoutNotify(_isOn);
  JoinGroup();
  // An inactive toggle is not drawn here; OnEnable shows it later without a glide.
  if (IsActiveAndEnabled()) Show(false);
}

void Toggle::Set(bool isOn, bool notify) {
  if (isOn == _isOn) return;
  const auto group = Group();
  if (!group || !group->IsEnabled()) return Become(isOn, notify);

  const auto others =
      group->Toggles().Where([this](const Ref<Toggle>& other) { return other != this && other->_isOn; });
  // The last one on stays on, unless the toggle itself is inactive or disabled.
  if (!isOn && !group->AllowSwitchOff() && others.IsEmpty() && IsActiveAndEnabled()) return;
  // Listeners of the toggle that goes off already find this one on.
  _isOn = isOn;
  if (isOn) {
    for (const auto& other : others) other->Become(false, notify);
  }
  // Reads the field and not the argument, because a listener called in the loop may have switched
  // this toggle again.
  Become(_isOn, notify);
}

void Toggle::Become(bool isOn, bool notify) {
  _isOn = isOn;
  Show(!IsActiveAndEnabled());
  if (notify) {
    _value.SetValue(isOn);
  } else {
    _value.SetValueWithoutNotify(isOn);
  }
}

void Toggle::Show(bool instant) {
  for (const auto& look : GetComponentsInChildren<ToggleLook>(true)) {
    // A look inside a nested toggle follows that inner one.
    if (look->GetComponentInParent<Toggle>() == this) look->Show(_isOn, instant);
  }
}

void Toggle::JoinGroup() {
  if (!_group) return;
  auto& joined = _group->_joined;
  // Drops dead entries and this toggle's own before adding it, so it is listed once. An entry left
  // in a former group does no harm, as Toggles filters by the current group.
  joined.RemoveAll([this](const Weak<Toggle>& member) { return !member || member.Get() == this; });
  joined.Add(this);
}

void ToggleLook::Show(bool isOn, bool instant) {
  if (_when != When::Always) SetActive(isOn == (_when == When::On));
  _wantedAmount = isOn ? 1 : 0;
  if (instant) _amount = _wantedAmount;
  Apply();
  // One glide runs at a time. It reads the wanted amount every frame, so a change midway turns it
  // round from where it is.
  if (_amount != _wantedAmount && !_isGliding) GlideAsync().Forget();
}

Task<> ToggleLook::GlideAsync() {
  _isGliding = true;
  // Clears the flag on whichever path the task ends, so that a later change can start a new glide.
  const Disposable gliding([this] { _isGliding = false; });
  while (_amount != _wantedAmount) {
    co_await NextFrame(DestroyToken());
    // A frame of 0.03 seconds moves the amount by 0.2, so a full glide takes five such frames.
    _amount = MoveTowards(_amount, _wantedAmount, Time::UnscaledDeltaTime() / GlideSeconds);
    Apply();
  }
}

// The off values are whatever the template gave the object, noted before they are first overwritten.
void ToggleLook::Apply() {
  // Easing applies only to what is drawn; the stored amount stays linear.
  const float amount = Evaluate(Ease::InOutQuad, _amount);
  if (_onColor) {
    const auto graphic = GetComponent<Graphic>();
    if (!_offColor) _offColor = graphic->GetColor();
    graphic->SetColor(Lerp(*_offColor, *_onColor, amount));
  }
  if (_onOutlineColor) {
    const auto image = GetComponent<Image>();
    if (!_offOutlineColor) _offOutlineColor = image->OutlineColor();
    image->SetOutlineColor(Lerp(*_offOutlineColor, *_onOutlineColor, amount));
  }
  if (_onX) {
    const Vector2 position = GetRectTransform()->AnchoredPosition();
    if (!_offX) _offX = position.x;
    GetRectTransform()->SetAnchoredPosition({Lerp(*_offX, *_onX, amount), position.y});
  }
}

}  // namespace Engine
