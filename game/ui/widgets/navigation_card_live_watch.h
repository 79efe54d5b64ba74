#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class NumberTextureView;

/// `<NavigationCardLiveWatch>`: the device's own time, in a navigation card's scene. When the player has turned
/// navigation cards off, the object with the id `_autoGraph` shows in its place.
class NavigationCardLiveWatch : public Component {
  COMPONENT(NavigationCardLiveWatch, Component);

 public:
  void SetVisible(bool isVisible);

 private:
  void Start() override;
  void ShowTime();

  Ref<NumberTextureView> _hour, _minute;
  OptionalRef<GameObject> _autoGraph;
};

}  // namespace Game
