#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// Offers a medley of the player's own, or the one that plays in somebody's club.
class LiveModeSelectMedleyPopup : public ZVNPopupContentBase {
  COMPONENT(LiveModeSelectMedleyPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;

 private:
  Task<> BuildMedleyAsync();
  Task<> VisitAsync(bool isFriend);

  Ref<Button> _medleyLiveButton;
  Ref<Button> _randomVisitButton;
  Ref<Button> _friendVisitButton;
};

}  // namespace Game
