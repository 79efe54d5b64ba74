/*
 * Declares a popup that can be opened from condition rows or from finished texts.
 */
#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

struct ConditionMaster;

/// Lists conditions under a heading.
class ConditionDetailPopup : public ZVNPopupContentBase {
  COMPONENT(ConditionDetailPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(std::string heading, Array<Ref<ConditionMaster>> conditions);
  Task<> ShowAsync(std::string heading, Array<std::string> texts);

 private:
  // Pattern that is copied for each line and not filled itself.
  Ref<Text> _nodeBase;
  Ref<Text> _textConditionTitle;
};

}  // namespace Game
