#pragma once

#include "engine/core/set.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Check boxes under a parent box that switches them all, and is on exactly when they all are.
class GeneralToggleBoxGroup : public Component {
  COMPONENT(GeneralToggleBoxGroup, Component);

 public:
  /// The indexes of the children that are on, after every change.
  Observable<Set<int>> OnValueChanged() const { return _onValueChanged; }
  Set<int> GetOnValues() const;
  /// Each child that this switches reports a change.
  void SetValue(const Set<int>& onIndexes);
  void SetParentToggleValue();

  /// For children that the template does not hold.
  void AddChild(const Ref<Toggle>& child);

 protected:
  void Awake() override;

 private:
  void Watch(const Ref<Toggle>& child);

  Ref<Toggle> _generalToggleBoxParent;
  Array<Ref<Toggle>> _generalToggleBoxChildren;
  bool _isWatching = false;
  Subject<Set<int>> _onValueChanged;
};

}  // namespace Game
