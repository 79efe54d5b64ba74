/*
 * Declares the popup that describes one pack, opened with either a prepared model or a bare
 * master, while the base's own ways of showing stay callable.
 */
#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

struct LiveSEPackMaster;
struct LiveSEPackModel;

/// Describes a pack of tap sounds.
class LiveSEPackDetailPopup : public ZVNPopupContentBase {
  COMPONENT(LiveSEPackDetailPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(Ref<LiveSEPackModel> pack);
  Task<> ShowAsync(Ref<LiveSEPackMaster> pack);

 private:
  Ref<RawImage> _jacketImage;
  Ref<LoopText> _packName;
  Ref<Text> _categoryName, _summary, _purchaseLimitText, _availableLimitText;
};

}  // namespace Game
