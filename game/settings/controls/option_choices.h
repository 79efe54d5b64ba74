#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<OptionChoices>`: chips of which one is on, known by their order.
class OptionChoices : public Component {
  COMPONENT(OptionChoices, Component);

 public:
  int Index() const;
  /// Takes an index or an enumerator. One that has no chip chooses the first.
  template <class Choice>
  void Select(Choice choice, bool doNotify = true) {
    SelectIndex(static_cast<int>(choice), doNotify);
  }
  /// The index now, then every change.
  Observable<int> OnSelected() const;

 private:
  void Awake() override;
  void SelectIndex(int index, bool doNotify);
};

}  // namespace Game
