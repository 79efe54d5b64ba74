/*
 * Keeps a parent check box and its children in step. A change of the parent is copied to the
 * children, and a change of a child recomputes the parent; both then publish the indexes that are
 * on. The copying is done without notification, so neither direction sets off the other.
 */
#include "game/ui/navigation/general_toggle_box_group.h"

#include "engine/ui/toggle.h"

namespace Game {

REGISTER(GeneralToggleBoxGroup, _generalToggleBoxParent, _generalToggleBoxChildren);

Set<int> GeneralToggleBoxGroup::GetOnValues() const {
  const auto isOn = [this](int index) { return _generalToggleBoxChildren[index]->IsOn(); };
  return Range(0, _generalToggleBoxChildren.Count()).Where(isOn).ToSet();
}

void GeneralToggleBoxGroup::SetValue(const Set<int>& onIndexes) {
  for (int index = 0; const auto& child : _generalToggleBoxChildren) child->SetIsOn(onIndexes.Contains(index++));
  // Needed even if no child changed or none is watched yet, as no handler updates the parent then.
  SetParentToggleValue();
}

void GeneralToggleBoxGroup::SetParentToggleValue() {
  // A notification here would run the parent's handler, which switches off the children that are
  // on whenever one is off. With no children, 0 equals 0 and the parent is on.
  _generalToggleBoxParent->SetIsOnWithoutNotify(GetOnValues().Count() == _generalToggleBoxChildren.Count());
}

void GeneralToggleBoxGroup::AddChild(const Ref<Toggle>& child) {
  _generalToggleBoxChildren.Add(child);
  // Before Awake the child is only stored, and Awake then watches it with the rest, so it is not
  // subscribed twice.
  if (_isWatching) Watch(child);
}

void GeneralToggleBoxGroup::Awake() {
  _isWatching = true;
  _generalToggleBoxParent->OnChange().Subscribe(this, [this](bool isOn) {
    for (const auto& child : _generalToggleBoxChildren) child->SetIsOnWithoutNotify(isOn);
    _onValueChanged.OnNext(GetOnValues());
  });
  for (const auto& child : _generalToggleBoxChildren) Watch(child);
}

void GeneralToggleBoxGroup::Watch(const Ref<Toggle>& child) {
  child->OnChange().Subscribe(this, [this] {
    SetParentToggleValue();
    _onValueChanged.OnNext(GetOnValues());
  });
}

}  // namespace Game
