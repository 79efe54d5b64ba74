#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Shared {
enum class EnterDiamondShopSource;
}  // namespace Shared

namespace Game {

/// The buttons to the main features, with their marks. Home and the menu each lay them out in their own way, and both
/// send them to the same places.
class HomeAndMenuButtons : public Component {
  COMPONENT(HomeAndMenuButtons, Component);

 public:
  /// How the holder changes to a scene; the menu closes itself first.
  using GoTo = std::function<Task<>(const Type& scene)>;

  /// Sends each button, with its sound, to its scene or says that its feature is not there yet, for as long as
  /// `owner` lives. The way into the diamond shop is logged as `source`.
  void Connect(const Ref<Object>& owner, GoTo goTo, EnterDiamondShopSource source);

  /// The marks change only when this is called.
  void SetBadge();
  /// Points at the button that the tutorial's present step needs, if any.
  void ShowTutorialNavigator();

 private:
  static Task<> EnterDiamondShopAsync(GoTo goTo, EnterDiamondShopSource source);
  void PointAt(const Ref<Button>& target);

  Ref<Button> _liveButton;
  Ref<Button> _missionButton;
  Ref<Button> _unitButton;
  Ref<Button> _gachaButton;
  Ref<Button> _exchangeShopButton;
  Ref<Button> _diamondShopButton;
  Ref<GameObject> _liveNewBadge;
  Ref<NumberBadge> _missionBadge;
  Ref<GameObject> _gachaNewBadge;
  Ref<GameObject> _gachaFreeIcon;
  Ref<GameObject> _exchangeShopNewBadge;
  Ref<GameObject> _exchangeShowNewMusicIcon;
  Ref<GameObject> _diamondShopNewBadge;
};

}  // namespace Game
