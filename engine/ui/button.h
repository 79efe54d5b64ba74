#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Text;

/// Reports a press that lifts where it came down.
class Button : public Selectable {
  COMPONENT(Button, Selectable);

 public:
  Observable<> OnClick() const { return _clicks; }
  /// Acts as if clicked, if the button is active and interactable.
  void Click();

  /// The label of the theme's `<Button>`; empty for a bare one.
  Ref<Text> Label() const { return _buttonLabel; }
  void SetText(std::string text);

  /// The template's `sound`: a cue name, "none", or empty for the usual one. It means something only to whoever
  /// listens to `OnAnyClick`.
  const std::string& Sound() const { return _sound; }
  void SetSound(std::string sound) { _sound = std::move(sound); }
  /// Every click of any button, after the button's own listeners: the place to play a default sound.
  static Observable<Ref<Button>> OnAnyClick();

  void OnPointerClick(const PointerEvent& event) override { Click(); }

 private:
  OptionalRef<Text> _buttonLabel;
  std::string _sound;
  Subject<> _clicks;
};

}  // namespace Engine
