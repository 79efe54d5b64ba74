#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/information.h"

namespace Game {

class InformationListView;

ENUM(InformationListMode, int, Information = Displayed(0, "お知らせ"), Bug = Displayed(1, "不具合"),
     Contents = Displayed(2, "コンテンツ一覧"));

/// The published news, under a tab for notices, one for known faults and one for the game's features.
class InformationListPopUp : public ZVNPopupContentBase {
  COMPONENT(InformationListPopUp, ZVNPopupContentBase);

 public:
  /// Ends when the list is filled.
  Task<> ShowAsync() override;

 private:
  Array<Ref<Information>> GetFilteredInformation(InformationListMode mode) const;
  void MarkAsRead(const Array<Ref<Information>>& items);
  void UpdateBadges();
  Task<> OpenItemAsync(Ref<Information> item);

  Ref<Tab> _tab;
  /// These two go by mode.
  Array<Ref<InformationListView>> _views;
  Array<Ref<GameObject>> _newBadges;

  Array<Ref<Information>> _items;
};

}  // namespace Game
