#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class CharacterFilterListView;
class CharacterFilterListViewContext;
class CharacterFilterModel;

/// Lets the player tick characters, unit by unit. The model hears of it only on OK.
class CharacterFilterPopup : public ZVNPopupContentBase {
  COMPONENT(CharacterFilterPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  /// Ends when the popup has opened.
  Task<> ShowAsync(Ref<CharacterFilterModel> model);

 private:
  void ShowAllToggle();
  void SetAllDrafts(bool isOn);

  Ref<CharacterFilterListView> _view;
  Ref<Toggle> _allCheckToggle;
  Ref<CharacterFilterListViewContext> _context;
};

}  // namespace Game
