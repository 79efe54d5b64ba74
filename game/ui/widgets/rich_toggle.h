#pragma once

#include "engine/ui/toggle.h"
#include "game/prelude.h"

namespace Game {

/// `<RichToggle>`: a toggle with a label and objects for each state. A layout whose labels never change needs only
/// `when="on"` and `when="off"`.
class RichToggle : public Component {
  COMPONENT(RichToggle, Component);

 public:
  const Ref<Toggle>& GetToggle() const { return _toggle; }
  /// Of both labels.
  void SetText(const std::string& text);
  void SetOnText(std::string text);
  void SetOffText(std::string text);

 private:
  void Start() override;
  void Show(bool isOn);

  Ref<Toggle> _toggle;
  OptionalRef<Text> _onText, _offText;
  Array<Ref<GameObject>> _onObjects, _offObjects;
};

/// Makes one of two labels clear, by the toggle on its object. Both keep their room in the layout.
class ToggleTextMeshChanger : public Component {
  COMPONENT(ToggleTextMeshChanger, Component);

  void Start() override;

  OptionalRef<Text> _onText, _offText;
};

}  // namespace Game
