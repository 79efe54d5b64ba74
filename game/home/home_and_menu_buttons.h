#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// The buttons to the main features, with their marks. Home and the menu each lay them out in their own way.
class HomeAndMenuButtons : public Component {
  COMPONENT(HomeAndMenuButtons, Component);

 public:
  // Each comes with its sound.
  Observable<> OnPushLiveButton() const;
  Observable<> OnPushMissionButton() const;
  Observable<> OnPushUnitButton() const;
  Observable<> OnPushGachaButton() const;
  Observable<> OnPushExchangeShopButton() const;
  Observable<> OnPushDiamondShopButton() const;

  /// The marks change only when this is called.
  void SetBadge();
  /// Points at the button that the tutorial's present step needs, if any.
  void ShowTutorialNavigator();

 private:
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
