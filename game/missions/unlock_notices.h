#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// One character's limit, before and after.
class ParameterLimitUnlockCell : public Component {
  COMPONENT(ParameterLimitUnlockCell, Component);

 public:
  struct Change {
    Ref<CharacterMaster> Character;
    std::string Prev;
    std::string Current;
  };

  Task<> RenderAsync(Change change);

 private:
  Ref<RawImage> _icon;
  Ref<Text> _text;
  Ref<Text> _prevText;
  Ref<Text> _currentText;
};

/// Lists the characters whose parameters can now be raised further.
class ParameterLimitUnlockPopup : public ZVNPopupContentBase {
  COMPONENT(ParameterLimitUnlockPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Array<ParameterLimitUnlockCell::Change> changes);

 private:
  Ref<ParameterLimitUnlockCell> _cellBase;
};

/// Tells that a deck has room for more support members.
class SupportMemberUnlockPopup : public ZVNPopupContentBase {
  COMPONENT(SupportMemberUnlockPopup, ZVNPopupContentBase);

 public:
  /// Whether the player chose to edit the deck.
  Task<bool> ShowAsync(int beforeNum, int afterNum);

 private:
  Ref<Text> _beforeNum;
  Ref<Text> _afterNum;
};

}  // namespace Game
