#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Shows the objects that suit a step's place among others. An object joins a group by taking the group's id.
class DiffObjectContainer : public Component {
  COMPONENT(DiffObjectContainer, Component);

 public:
  /// `difference` is this step less the current one.
  void Render(int difference);

 private:
  Array<Ref<GameObject>> _beforeObjects, _currentObjects, _notCurrentObjects, _nextObjects, _afterObjects,
      _nextOrAfterObjects, _currentOrLaterObjects;
};

}  // namespace Game
