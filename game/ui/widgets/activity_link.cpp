/*
 * Switches two lists of objects in opposite senses whenever its own object is enabled or disabled.
 * Objects given by name are looked up on the first switch and join the same lists.
 */
#include "game/ui/widgets/activity_link.h"

namespace Game {

REGISTER(ActivityLink, _whileActive, _whileInactive, _whileActiveNames, _whileInactiveNames);

void ActivityLink::FindNamed() {
  if (_whileActiveNames.IsEmpty() && _whileInactiveNames.IsEmpty()) return;
  // The search starts at the topmost ancestor, so it also reaches objects outside this one's own
  // branch.
  GameObject* root = GetGameObject();
  while (root->ParentOrNull()) root = root->ParentOrNull();
  for (const auto& [names, objects] :
       {std::pair(&_whileActiveNames, &_whileActive), {&_whileInactiveNames, &_whileInactive}}) {
    for (const auto& name : *names) {
      if (const auto found = root->FindDescendant(name)) objects->Add(found);
    }
    // Clearing makes the search happen once; a name that was not found is not tried again.
    names->Clear();
  }
}

void ActivityLink::Switch(bool isActive) {
  FindNamed();
  for (const auto& object : _whileActive) {
    if (IsAlive(object)) object->SetActive(isActive);
  }
  for (const auto& object : _whileInactive) {
    if (IsAlive(object)) object->SetActive(!isActive);
  }
}

}  // namespace Game
