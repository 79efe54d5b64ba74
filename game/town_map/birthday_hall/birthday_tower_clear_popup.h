#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/birthday_service.h"

namespace Game {

class BirthdayHallTowerClearListCellView : public Component {
  COMPONENT(BirthdayHallTowerClearListCellView, Component);

 public:
  void SetData(const Ref<Shared::BirthdayTowerUserInfo>& user);

 private:
  Ref<Text> _userName;
};

/// Who has climbed the birthday tower, on her board, and the way up while the tower is open.
class BirthdayHallTowerClearPopup : public ZVNPopupContentBase {
  COMPONENT(BirthdayHallTowerClearPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  /// True when the player chose to climb the tower, which the caller opens once the popup has gone.
  Task<bool> ShowAsync(Ref<CharacterMaster> character, int towerId, Array<Ref<Shared::BirthdayTowerUserInfo>> users);
  /// The player first; the others as the server listed them.
  static Array<Ref<Shared::BirthdayTowerUserInfo>> Ordered(const Array<Ref<Shared::BirthdayTowerUserInfo>>& users,
                                                           std::int64_t playerId);

 private:
  Ref<GameObject> _defaultPanel;
  Ref<GameObject> _noUserPanel;
  Ref<BirthdayHallTowerClearListCellView> _cell;
  Array<Ref<Image>> _characterBoards;
};

}  // namespace Game
