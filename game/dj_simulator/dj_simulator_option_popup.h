#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// The run's options: the volumes of the booth's sounds, and whether the cut-in shows in front of the controls. OK
/// keeps them.
class DJSimulatorOptionPopup : public ZVNPopupContentBase {
  COMPONENT(DJSimulatorOptionPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;

 private:
  Ref<Toggle> _isShowCutinTopMost;
};

}  // namespace Game
