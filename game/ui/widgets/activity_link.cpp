#include "game/ui/widgets/activity_link.h"

namespace Game {

REGISTER(ActivityLink, _whileActive, _whileInactive);

void ActivityLink::Switch(bool isActive) {
  for (const auto& object : _whileActive) {
    if (IsAlive(object)) object->SetActive(isActive);
  }
  for (const auto& object : _whileInactive) {
    if (IsAlive(object)) object->SetActive(!isActive);
  }
}

}  // namespace Game
