#pragma once

#include "game/masters/fwd.h"
#include "game/multi/multi_matching_presenter.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Shared {
struct PrivateRoomRequest;
}

namespace Game {

class InputField;
class MultiRoomSelectCell;

/// Makes a private room of a room kind, with a comment for those who join it.
class CreatePrivateRoomPopup : public ZVNPopupContentBase {
  COMPONENT(CreatePrivateRoomPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(int roomId, Ref<EventMaster> eventMaster);

 private:
  Task<> CreateAsync(int roomId, Ref<EventMaster> eventMaster, bool isFairUse);

  Ref<InputField> _commentInput;
  Ref<Toggle> _inviteFriendToggle;
  Ref<MultiRoomSelectCell> _roomCell;
  Ref<Text> _fairUseText;
};

/// Finds a private room by its key.
class JoinPrivateRoomPopup : public ZVNPopupContentBase {
  COMPONENT(JoinPrivateRoomPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;

 private:
  Ref<InputField> _keyInput;
};

/// The waiting room of a private room: the public one, with the owner's controls and the room's key.
class PrivateMultiMatchingPresenter : public MultiMatchingPresenter {
  COMPONENT(PrivateMultiMatchingPresenter, MultiMatchingPresenter);

 public:
  using Base::InitializeAsync;
  /// Makes the room.
  Task<> InitializeAsync(Ref<PrivateRoomRequest> request);
  /// Enters the room of that key.
  Task<> InitializeAsync(std::string key);

 private:
  bool IsFirstJoin() const;
  Task<> InvokeInitializeAsync(std::function<Task<>()> connect);
  void UpdateView();
  void UpdateRoomKey();
  Task<> ShareAsync();
  void CopyKey();
  void OpenRoom();
  /// Asks the room to start, its free seats taken by computers. A refusal (a member left or went into a live
  /// meanwhile) is told, and the buttons show what the room allows then.
  Task<> InviteBotsAsync();

  Ref<Button> _inviteBotButton;
  Ref<Button> _shareButton;
  Ref<Button> _roomOpenButton;
  Ref<Button> _copyRoomKeyButton;
  Ref<Button> _showRoomKeyButton;
  Ref<Text> _inviteBotButtonText;
  Ref<Text> _showRoomKeyButtonText;
  Ref<Text> _roomKeyText;
  Ref<Text> _commentText;
  Ref<Text> _roomTypeText;
  /// What the room waits for, and how its owner starts it.
  Ref<Text> _hintText;
  bool _isShowRoomKey = false;
  bool _isRoomOpened = false;
  /// The owner has started the room, which fills its free seats and goes on to the songs, or the room has begun them.
  bool _isStarting = false;
};

}  // namespace Game
