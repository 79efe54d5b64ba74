/*
 * Shows or hides seven groups of objects by comparing one number with 0 and 1.
 */
#include "game/ui/widgets/diff_object_container.h"

namespace Game {

REGISTER(DiffObjectContainer, _beforeObjects, _currentObjects, _notCurrentObjects, _nextObjects, _afterObjects,
         _nextOrAfterObjects, _currentOrLaterObjects);

// The groups overlap: a difference of 1 shows the not-current, next, next-or-after and
// current-or-later groups and hides the other three. For an object in two groups, the later call
// decides.
void DiffObjectContainer::Render(int difference) {
  const auto show = [](const Array<Ref<GameObject>>& group, bool isShown) {
    for (const auto& object : group) object->SetActive(isShown);
  };
  show(_beforeObjects, difference < 0);
  show(_currentObjects, difference == 0);
  show(_notCurrentObjects, difference != 0);
  show(_nextObjects, difference == 1);
  show(_afterObjects, difference > 1);
  show(_nextOrAfterObjects, difference > 0);
  show(_currentOrLaterObjects, difference >= 0);
}

}  // namespace Game
