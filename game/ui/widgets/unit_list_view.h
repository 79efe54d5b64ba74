#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<UnitListView>`: a toggle for each unit, in the order of their image indexes.
class UnitListView : public Component {
  COMPONENT(UnitListView, Component);

 public:
  /// The image index of the selected unit, now and after each change.
  Observable<int> OnUnitSelectChanged() const;
  /// Listeners hear of it even if that unit was selected already.
  void Select(int imageIndex);
  /// Marks the units with a member who has an episode that is new, of her own or on a card.
  void SetNewBadges();

 private:
  Array<Ref<Toggle>> _unitToggles;
  Array<Ref<GameObject>> _newBadges;
};

}  // namespace Game
