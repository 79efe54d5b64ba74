#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Text;
class Toggle;

/// Keeps at most one of its toggles on, and one unless `allowSwitchOff`. The toggles below it belong to it unless they
/// name another group or say `grouped="false"`.
class ToggleGroup : public Component {
  COMPONENT(ToggleGroup, Component);

 public:
  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

  /// Those below the group in the order of the tree, then those that joined from elsewhere.
  Array<Ref<Toggle>> Toggles() const;
  /// Empty when all are off.
  Ref<Toggle> ActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);

 protected:
  void Start() override;

 private:
  friend class Toggle;

  bool _allowSwitchOff = false;
  Array<Weak<Toggle>> _joined;
};

/// On or off, flipped by a tap. What is inside it shows the state through `ToggleLook`.
class Toggle : public Selectable {
  COMPONENT(Toggle, Selectable);

 public:
  bool IsOn() const { return _isOn; }
  void SetIsOn(bool isOn) { Set(isOn, true); }
  void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
  /// The value now, then every change. In a group the old toggle reports off before the new one reports on.
  Observable<bool> OnValueChanged() const { return _value; }
  /// Later changes only.
  Observable<bool> OnChange() const { return _value.Changes(); }

  Ref<ToggleGroup> Group() const;
  /// An empty group leaves the toggle on its own.
  void SetGroup(const Ref<ToggleGroup>& group);

  /// The label of the theme's toggles; empty for a bare one.
  Ref<Text> Label() const { return _toggleLabel; }
  void SetText(std::string text);

  /// Every tap that flips any toggle, after the toggle's own listeners: the place to play a default sound.
  static Observable<Ref<Toggle>> OnAnyTap();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnFieldsChanged() override;

 private:
  friend class ToggleGroup;

  void Set(bool isOn, bool notify);
  void Become(bool isOn, bool notify);
  void Show(bool instant);
  void JoinGroup();

  bool _isOn = false;
  bool _grouped = true;
  OptionalRef<ToggleGroup> _group;
  OptionalRef<Text> _toggleLabel;
  ReactiveProperty<bool> _value;
};

/// Makes an object follow the toggle that it is, or is in. A template adds it with any of its attributes:
/// `when="on"` or `"off"` shows the object in that state alone; `onColor`, `onOutlineColor` and `onX` are what the
/// graphic's colours and the object's `x` glide to while the toggle is on.
class ToggleLook final : public Component {
  COMPONENT(ToggleLook, Component);

 public:
  NESTED_ENUM(When, int, Always, On, Off);

  void Show(bool isOn, bool instant);

 private:
  Task<> GlideAsync();
  void Apply();

  When _when = When::Always;
  std::optional<Color> _onColor, _offColor, _onOutlineColor, _offOutlineColor;
  std::optional<float> _onX, _offX;

  float _amount = 0;
  float _wantedAmount = 0;
  bool _isGliding = false;
};

}  // namespace Engine
