#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

struct HonorMaster;

/// An honor's plate and how it is earned.
class HonorPopup : public ZVNPopupContentBase {
  COMPONENT(HonorPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup has closed.
  Task<> ShowAsync(Ref<HonorMaster> honor);

 private:
  Ref<RawImage> _icon;
  Ref<Text> _text;
};

}  // namespace Game
