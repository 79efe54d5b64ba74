#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<HomeTabView>`: the bar that moves between home, the player's club and the town.
class HomeTabView : public Component {
  COMPONENT(HomeTabView, Component);

 public:
  /// Call it once, with the class of the scene that is shown.
  void Initialize(const Type& currentScene);
  /// A push of any tab.
  Observable<> OnClick() const;

 private:
  Ref<Button> _homeButton;
  Ref<GameObject> _homeSelectingImage;
  Ref<Button> _clubButton;
  Ref<GameObject> _clubNewBadge;
  Ref<GameObject> _clubSelectingImage;
  Ref<Button> _storyButton;
  Ref<GameObject> _storyNewBadge;
  Ref<GameObject> _storySelectingImage;
};

}  // namespace Game
