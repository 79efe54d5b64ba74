#pragma once

#include "game/ui/popup/full_screen_popup.h"

namespace Game {

class HomeAndMenuButtons;
class HomeTabView;

/// The menu of every screen outside a live: the main features, the player's own pages, settings and documents.
class OptionMenuPopup : public FullScreenPopupContentBase {
  COMPONENT(OptionMenuPopup, FullScreenPopupContentBase);

 public:
  Task<> ShowAsync(bool hasCloseButton = true, std::optional<float> lineShrink = {}) override;

 private:
  void ConnectHub();
  void ConnectPlayerPages();
  void ConnectSupport();
  void ConnectSimulatorRoom();

  /// Hides the menu, then does what the entry is for.
  void Leave(const Observable<>& clicks, std::function<Task<>()> action);
  Task<> LeaveAsync(std::function<Task<>()> action);

  Ref<Button> _optionButton, _systemOptionButton, _profileButton, _itemListButton, _friendButton,
      _musicPresentLogButton, _mileageButton, _stampFavoriteButton, _titleButton, _homeButton, _loginBonusConfirmButton,
      _helpButton, _issueTransferButton, _termsOfServiceButton, _privacyPolicyButton, _obtainableDiamondButton,
      _djSimulatorMultiButton;
  Ref<GameObject> _djSimulatorMultiEmptyObj;
  Ref<NumberBadge> _friendRequestBadge;
  Ref<HomeAndMenuButtons> _sceneHubButtons;
  Ref<HomeTabView> _homeTabView;
};

}  // namespace Game
