#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"
#include "pumice/save_data/save_data.h"
#include "shared/enums/live_enums.h"

namespace Game {

class DeckPowerView;

/// The last room chosen for each kind of live.
class MultiRoomSelectSaveData : public SaveData<MultiRoomSelectSaveData> {
 public:
  int SelectedRoomId(LiveType type) const;
  void SetSelectedRoomId(LiveType type, int roomId);

  RECORD(MultiRoomSelectSaveData, _types, _roomIds);

 private:
  Array<int> _types;
  Array<int> _roomIds;
};

/// One room kind of the list: its banner, its minimum deck power and its lock.
class MultiRoomSelectCell : public Component {
  COMPONENT(MultiRoomSelectCell, Component);

 public:
  Task<> SetDataAsync(Ref<MultiRoomMaster> master, int currentTotalPower);
  /// The room's id, whenever the cell is chosen.
  Observable<int> OnPush() const;
  void SetIsOn(bool isOn);

 private:
  Ref<GameObject> _minimumDeckPowerArea;
  Ref<Text> _minimumDeckPowerText;
  Ref<GameObject> _lockedObject;
  Ref<Toggle> _toggle;
  Ref<RawImage> _backgroundImage;
  Ref<Text> _nameText;
  Ref<Text> _descriptionText;
  Ref<MultiRoomMaster> _master;
};

/// What comes before a public room: the voltage of a battle, and the warning that songs may not be streamable.
struct MultiRoomSelectHelper {
  static Task<> ConfirmJoinAsync(bool isBattle, int roomId, Ref<EventMaster> eventMaster);
  /// Opens the public room. A refusal is told, and the player stays.
  static Task<> JoinAsync(int roomId, Ref<EventMaster> eventMaster);
};

/// The door to the lives played together: the room kinds of one kind of live, public matching and private rooms.
class MultiRoomSelectPresenter : public StandardSceneBase {
  COMPONENT(MultiRoomSelectPresenter, StandardSceneBase);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(LiveType liveType, Ref<EventMaster> eventMaster);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }

  Array<Ref<MultiRoomSelectCell>> _cells;
  Ref<DeckPowerView> _deckPowerView;
  Ref<GameObject> _eventBonus;
  Ref<Button> _joinButton;
  Ref<Button> _createRoomButton;
  Ref<Button> _findRoomButton;
  Ref<Button> _showFriendRoomButton;
  Ref<Text> _hasInviteArea;
  Ref<GameObject> _privateRoomObject;

  LiveType _liveType{};
  Ref<EventMaster> _event;
  int _currentRoomId = 0;
};

}  // namespace Game
