#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/home_service.h"

namespace Game {

/// Warns that a daily box is about to end, or has ended.
class DailyBoxAlertPopup : public ZVNPopupContentBase {
  COMPONENT(DailyBoxAlertPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup is gone: true when the player wants to see the shop.
  Task<bool> ShowAsync(int purchaseItemId, Ref<HomeDailyBoxData> box);

 private:
  Ref<RawImage> _image;
  Ref<Text> _descriptionText;
};

}  // namespace Game
