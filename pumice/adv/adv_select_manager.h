#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// One choice button.
class ADVViewSelectButton : public Component {
  COMPONENT(ADVViewSelectButton, Component);

 public:
  void Initialize(const std::string& text, std::function<void()> onClick);

 private:
  Ref<Text> _label;
  Ref<Button> _button;
};

/// The choices of a story as buttons: a tap on one removes them all, then tells that choice's callback.
class ADVSelectManager : public Component {
  COMPONENT(ADVSelectManager, Component);

 public:
  virtual void Create(const std::string& text, std::function<void()> onSelect);
  int Count() const { return _selectButtons.Count(); }

 private:
  Ref<ADVViewSelectButton> _prefab;
  Array<Ref<ADVViewSelectButton>> _selectButtons;
};

}  // namespace Pumice::ADV
