#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class OptionPanelBase;

/// Settings panels on tabs. Their edits stay in memory until the player applies them or cancels.
class MultiTabOptionPopup : public ZVNPopupContentBase {
  COMPONENT(MultiTabOptionPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override { return ShowAsync(0); }
  Task<> ShowAsync(int firstSightTab);

  /// Goes back to the stored settings, and undoes what the panels have tried out.
  virtual void Discard();
  /// Copies every panel into the records.
  virtual void Apply();
  /// Whether the records differ from those that the popup opened with.
  bool IsChangeSettingValue() const;

 protected:
  Array<Ref<OptionPanelBase>> _panels;

 private:
  Ref<Tab> _tab;
  Array<std::string> _tabNames;
  Array<Ref<GameObject>> _tabContents;
  Ref<ScrollRect> _scrollRect;

  std::string _initOption;
  std::string _initAssistOption;
};

}  // namespace Game
