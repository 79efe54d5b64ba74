#pragma once

#include "game/live/live_room.h"
#include "game/masters/fwd.h"
#include "game/multi/room_server_connection.h"
#include "shared/services/matching_service.h"
#include "shared/streaming_hub/multi_live_hub_receiver.h"

namespace Shared {
struct LiveResult;
}

namespace Game {

/// Whether that member of a room is the player.
bool IsMe(const RoomUser& user);

class MultiConnectionHolderModule;

/// Waits for the room's next scene, which `opening` loads. One that cannot open, for a call or a download that failed,
/// leaves the room: the room goes on without the player, and the screen that the change fell back to, its panels put
/// away for the next, would wait for a step long past.
Task<> OpenInRoomAsync(Ref<MultiConnectionHolderModule> holder, Task<> opening);

/// How far a stay in a room has come, told by what it means for a member who leaves and for a lost connection. The
/// stay is always at one of the five stages below.
struct MultiLiveState {
  /// Any member leaving ends the player's stay: the song pick cannot go on with an empty seat.
  bool IsNeedToAbort;
  /// The seats are fixed, and whoever leaves stays listed.
  bool IsMatched;
  /// A lost connection interrupts the running live, which can go on alone.
  bool IsLive;
  /// The player's own result is in.
  bool IsFinish;

  static const MultiLiveState Joined;
  static const MultiLiveState MusicSelect;
  static const MultiLiveState MusicSelectBattle;
  static const MultiLiveState Live;
  static const MultiLiveState FinishLive;
};

/// One stay in a multiplayer room, from the matching to the end of the results: the connection, and all that the room's
/// screens know of its members. The results of a solo live have one too, which never gets a client.
class MultiConnectionHolderModule : public LiveRoomModule {
  COMPONENT(MultiConnectionHolderModule, LiveRoomModule);

 public:
  using UserId = std::int64_t;

  // Joining. A main deck that is too weak for the room is told so, and cancels the caller.
  /// A public room. `event` may be none.
  Task<> ConnectAsync(int roomId, Ref<Game::EventMaster> event);
  /// The private room with that key.
  Task<> ConnectAsync(std::string key);
  Task<> CreatePrivateRoomAsync(Ref<PrivateRoomRequest> request);
  /// After a live; connects again if the room was lost.
  Task<> ReJoinPrivateRoomAsync();
  /// Returns to the room select.
  Task<> BackSceneAsync();
  /// Leaves a room that refused the player's call and will not wait for them: tells the refusal, in place of a lost
  /// connection, and returns to the room select. A refusal that the player has been told of already is not told again.
  Task<> LeaveRefusedAsync(int status, bool isTold = false);

  const Array<Ref<RoomUser>>& Users() const override { return _users; }
  Ref<RoomUser> GetUser(UserId userId) const { return _users.ElementAtOrDefault(GetUserIndex(userId)); }
  int GetUserIndex(UserId userId) const override;
  /// The member who joined first owns the room.
  bool IsRoomOwner() const;
  /// The number of members: now, and whenever anything about them changes.
  Observable<int> OnUserChanged() const;
  const Map<UserId, Play>& PlayData() const override { return _playData; }
  Ref<RaidBossMaster> GetRaidBossMaster() const;
  /// The songs of the coming live, once the room has said that every choice is in; none before, and again after the
  /// next song pick begins or a rejoin. A screen that opened after the room said it goes on from here.
  const std::optional<Array<int>>& SortedMusicIds() const { return _sortedMusicIds; }
  /// The same for the start of the difficulty select.
  const std::optional<MultiLiveHubReceiver::DifficultySelectStart>& DifficultySelectStart() const {
    return _difficultySelectStart;
  }
  /// The connection was lost during the live, which can go on alone.
  Observable<> OnInterruptLive() const { return _onInterruptLive; }

  bool IsBattle() const override;
  bool IsConnecting() const override { return _isConnecting; }
  /// The room was lost, or refused the player, before its live: its notice leads back to the room select, and no
  /// further screen of the song pick opens meanwhile.
  bool HasLostRoom() const { return _hasLostRoom; }
  Ref<MultiLiveHubReceiver> Receiver() const override { return _receiver; }
  Task<> SendFeverAvailableAsync() override { return Client().SendFeverAvailableAsync(); }

  /// Tests false before a join. Once the room is lost during or after the live, it is a `MockMultiLiveHub`.
  IMultiLiveHub Client() const { return IMultiLiveHub{{_connection}}; }
  bool IsInRoom() const override { return static_cast<bool>(Client()); }
  /// Sends the player's result to the room. One that the room refuses, or whose answer is lost, leaves the room as a
  /// connection lost after the result does: the substitute takes over and tells the results that every member is in.
  /// Where the room is lost, the player's own play is the result sent, which the room would have told back.
  Task<> SendResultAsync(Ref<MultiLiveResult> result) override;
  /// Takes over an open connection whose broadcasts go to `Receiver`, and watches it.
  void SetClient(const IMultiLiveHub& client);

  // Developer aids for the room's screens opened alone.
  /// The player and three made-up members, on a stand-in hub that answers at once.
  void CreateMockUsers();
  /// The same, each having asked for the song of a chart drawn at random.
  void CreateRouletteMock();
  /// Tells the made-up room's results a second later, as the room would after the live.
  Task<> StartResultMockAsync(Ref<Shared::LiveResult> result);

  Ref<MultiRoomMaster> Master;
  Ref<Game::EventMaster> EventMaster;
  /// None in a public room.
  Ref<Shared::PrivateRoomInfo> PrivateRoomInfo;

 private:
  void Awake() override;
  void OnDestroy() override;

  Task<> SetRoomInfoAsync(Ref<Shared::PrivateRoomInfo> info);
  Task<> EnterRoomServerAsync(Ref<MatchingResponse> matching);
  Task<> CreateClientAsync();
  Task<> PingAsync(IMultiLiveHub client);
  Task<> WaitDisconnectAsync(IMultiLiveHub client);

  void SetInitialUsers(Array<Ref<RoomUser>> users);
  void AddOrUpdateUser(const Ref<RoomUser>& user);
  void RemoveUser(UserId userId);
  void SetPlaying(bool isPlaying);
  /// The player's own finish, as the room would have told it.
  void KeepOwnFinish(const MultiLiveResult& result);
  /// A room that did not take the result, and whose stream stayed, tells the end of the live; should the stream end
  /// before it does, the results go on without the room.
  Task<> AwaitEndAsync(Ref<MultiLiveResult> result, IMultiLiveHub sending);
  /// The room will not tell the others' ends: the substitute carries the results on.
  Task<> GoOnWithoutRoomAsync(Ref<MultiLiveResult> result, int status);
  void CollectCharts(const Array<int>& musicIds);

  Ref<MultiLiveHubReceiver> _receiver = New<MultiLiveHubReceiver>();
  /// Closed once the player has left the room, or as the module goes: the end of the stream is then no loss to tell.
  const Ref<RoomServerConnection> _room = New<RoomServerConnection>();
  /// The client in use: the room's, or the stand-in once the room is lost.
  Ref<HubConnection> _connection;
  bool _isConnecting = false;
  bool _hasLostRoom = false;
  /// The room has told that every member's live has ended, since the live began.
  bool _isLiveEnded = false;
  const MultiLiveState* _liveState = &MultiLiveState::Joined;
  Array<Ref<RoomUser>> _users;
  Map<UserId, Play> _playData;
  std::optional<Array<int>> _sortedMusicIds;
  std::optional<MultiLiveHubReceiver::DifficultySelectStart> _difficultySelectStart;
  Subject<int> _onUserChanged;
  Subject<> _onInterruptLive;
};

}  // namespace Game
