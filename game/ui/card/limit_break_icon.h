#pragma once

#include "game/prelude.h"
#include "pumice/popup/elements.h"
#include "shared/objects/card.h"

namespace Game {

/// `<LimitBreakIcon>`: a card beside what it becomes by one more limit break.
class LimitBreakIcon : public Component {
  COMPONENT(LimitBreakIcon, Component);

 public:
  void SetIcon(const Ref<Card>& card);

 private:
  Ref<CardIcon> _beforeIcon, _afterIcon;
};

/// The same as a part of a popup.
class LimitBreakiconElement : public BaseElement {
  COMPONENT(LimitBreakiconElement, BaseElement);

 public:
  const Ref<LimitBreakIcon>& Icon() const { return _limitBreakIcon; }

 private:
  Ref<LimitBreakIcon> _limitBreakIcon;
};

}  // namespace Game
