#pragma once

#include <optional>

#include "engine/reactive/subject.h"
#include "game/app/display/ring_buffer.h"
#include "game/app/modules/fade_module_base.h"
#include "game/multi/room_server_connection.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/matching_service.h"
#include "shared/streaming_hub/dj_simulator_hub.h"

namespace Game {

class CardIcon;
class DJSimulatorAudienceManager;
class FeverFullChargeAnimation;
class FeverGauge;
class StampSelectView;
class TowerCutinManager;
struct StampMaster;

class DJSimulatorMultiPresenterBase;

/// Hands the hub's broadcasts to the scene for as long as it lives.
class DJSimulatorHubForwarder : public RefCounted, public Shared::IDJSimulatorHubReceiver {
 public:
  explicit DJSimulatorHubForwarder(Weak<DJSimulatorMultiPresenterBase> scene) : _scene(std::move(scene)) {}

  void OnJoin(Ref<Shared::DJSimulatorUser> user) override;
  void OnLeave(std::int64_t userId) override;
  void OnReceiveData(std::int64_t userId, Bytes data) override;
  void OnReceiveStamp(std::int64_t userId, int stampId) override;
  void OnReceiveLightStickData(std::int64_t userId, int colorIndex, int animationIndex) override;
  void OnReceiveStampChargeData(int stampId, int maxCount) override;
  void OnReceiveStartSpecialAnimation(int cardId) override;
  void OnReceiveFinishSpecialAnimation() override;
  void OnReceiveClubPreset(int unitId, int clubIndex) override;
  void OnRoomDestroy() override;
  void OnPing() override;

 private:
  Weak<DJSimulatorMultiPresenterBase> _scene;
};

/// A DJ simulator room's stay: one connection to the room's hub, the join, and the notices of a room that the server
/// closed or a connection that was lost. The scenes' controls offer no way out; the server ends the room.
class DJSimulatorMultiPresenterBase : public FadeModuleBase, public Shared::IDJSimulatorHubReceiver {
  COMPONENT(DJSimulatorMultiPresenterBase, FadeModuleBase);

 public:
  void OnJoin(Ref<Shared::DJSimulatorUser> user) override {}
  void OnLeave(std::int64_t userId) override {}
  void OnReceiveData(std::int64_t userId, Bytes data) override {}
  void OnReceiveStamp(std::int64_t userId, int stampId) override {}
  void OnReceiveLightStickData(std::int64_t userId, int colorIndex, int animationIndex) override {}
  void OnReceiveStampChargeData(int stampId, int maxCount) override {}
  void OnReceiveStartSpecialAnimation(int cardId) override {}
  void OnReceiveFinishSpecialAnimation() override {}
  void OnReceiveClubPreset(int unitId, int clubIndex) override {}
  void OnPing() override {}
  /// The server has closed the room: a notice, then one scene back.
  void OnRoomDestroy() final;

 protected:
  /// Connects and joins; the answer is the player's own seat.
  Task<int> JoinAsync(Ref<Shared::MatchingResponse> res);
  const Shared::IDJSimulatorHub& Client() const { return _client; }
  bool IsJoined() const { return _client.Invoker != nullptr; }
  void OnDestroy() override;

  /// Passed through to the join.
  bool _recreate = false;

 private:
  Task<> WatchDisconnectionAsync(Shared::IDJSimulatorHub client);
  Task<> TellRoomClosedAsync();

  /// Closed as the scene goes, which leaves the watcher that the end of the stream wakes silent.
  const Ref<RoomServerConnection> _room = New<RoomServerConnection>();
  Shared::IDJSimulatorHub _client;
  Ref<DJSimulatorHubForwarder> _forwarder;
  Disposable _keepAwake;
  std::optional<Task<>> _roomClosedNotice;
};

/// One received stamp with its sender's card and name.
class DJSimulatorHostStampListCell : public Component {
  COMPONENT(DJSimulatorHostStampListCell, Component);

 public:
  static constexpr float MarginX = 207;

  void SetData(const Ref<Shared::DJSimulatorUser>& user, const Ref<StampMaster>& stamp);
  /// Loads what the member's cell would show of them; the task holds it.
  Task<Ref<Texture>> PreloadAsync(const Ref<Shared::DJSimulatorUser>& user) const;

 private:
  Ref<CardIcon> _cardIcon;
  Ref<Text> _name;
  Ref<RawImage> _stampImage;
  Ref<CanvasGroup> _canvasGroup;
  AutoCancellationTokenSource _canceller;
};

/// The latest six stamps, the newest last.
class DJSimulatorHostStampListView : public Component {
  COMPONENT(DJSimulatorHostStampListView, Component);

 public:
  static constexpr int Size = 6;

  void Add(const Ref<Shared::DJSimulatorUser>& user, const Ref<StampMaster>& stamp);
  /// Loads what a cell would show of the member; the task holds it.
  Task<Ref<Texture>> PreloadAsync(const Ref<Shared::DJSimulatorUser>& user) const {
    return _cellBase->PreloadAsync(user);
  }

 private:
  void Awake() override;
  void LateUpdate() override;

  Ref<DJSimulatorHostStampListCell> _cellBase;
  RingBuffer<DJSimulatorHostStampListCell> _buffer;
  /// The newest of the stamps added in this frame, as many as the list shows: a crowd sends dozens at once, and a
  /// cell that several of them passed through would show only the last.
  Array<std::pair<Ref<Shared::DJSimulatorUser>, Ref<StampMaster>>> _added;
};

/// The host's screen: the guests' seats on the club stage, the stamps they send, and the charge of stamps that ends
/// in a card's special cut-in.
class DJSimulatorHostPresenter : public DJSimulatorMultiPresenterBase {
  COMPONENT(DJSimulatorHostPresenter, DJSimulatorMultiPresenterBase);

 public:
  static constexpr float PingSeconds = 5 * 60;

  Task<> InitializeAsync(Ref<Shared::MatchingResponse> res);

  void OnJoin(Ref<Shared::DJSimulatorUser> user) override;
  void OnLeave(std::int64_t userId) override;
  void OnReceiveStamp(std::int64_t userId, int stampId) override;
  void OnReceiveLightStickData(std::int64_t userId, int colorIndex, int animationIndex) override;
  void OnReceiveStampChargeData(int stampId, int maxCount) override;
  void OnReceiveStartSpecialAnimation(int cardId) override;
  void OnReceiveFinishSpecialAnimation() override;
  void OnReceiveClubPreset(int unitId, int clubIndex) override;

  int StampGaugeCount() const { return _stampGaugeCount; }

 private:
  Task<> PingAsync();
  Task<> PlayCutinAsync(int cardId, CancellationToken token);

  Ref<DJSimulatorAudienceManager> _audienceManager;
  Ref<DJSimulatorHostStampListView> _stampView;
  Ref<FeverGauge> _feverGauge;
  Ref<FeverFullChargeAnimation> _fullCharge;
  Ref<TowerCutinManager> _towerCutin;
  OptionalRef<GameObject> _debugPanel;

  Map<std::int64_t, Ref<Shared::DJSimulatorUser>> _users;
  int _stampIdForGauge = 0;
  int _stampGaugeCount = 0;
  int _stampMaxGaugeCount = 0;
  bool _isPinging = false;
  AutoCancellationTokenSource _loadCutinCanceller;
  /// Every stamp's picture, loaded as the room opens, and each member's as they join, kept while the room is open, so
  /// that none loads as stamps arrive.
  Array<Task<Ref<Texture>>> _stampPictures;
  Map<std::int64_t, Task<Ref<Texture>>> _memberPictures;
};

/// The guest's choice of a light colour, which is a unit, and of a way to wave it.
class DJSimulatorLightStickConfigView : public Component {
  COMPONENT(DJSimulatorLightStickConfigView, Component);

 public:
  Task<> InitializeAsync();
  Task<> ShowAsync(float duration, CancellationToken token);
  Task<> HideAsync(float duration, CancellationToken token);
  void Render(bool force);
  Observable<> OnBack() const;
  Observable<> OnStampSelect() const;
  Observable<> OnSelectAsync() const { return _onSelect; }

  /// 0 until the player has chosen one.
  int ColorIndex = 0;
  int AnimationIndex = 0;

 private:
  Ref<CanvasGroup> _canvas;
  Ref<Button> _backButton;
  Ref<Button> _stampSelectButton;
  /// Element 0, no colour, is never shown and takes no tap.
  Array<Ref<Button>> _colorButtons;
  Array<Ref<GameObject>> _colorButtonsSelectedObj;
  Array<Ref<Button>> _animationButtons;
  Array<Ref<GameObject>> _animationButtonsSelectedObj;
  Ref<Animation> _showAnimation;
  Array<Ref<RawImage>> _circleBackgrounds;
  Ref<Image> _lightStickImage;
  Array<Ref<Sprite>> _lightSprites;
  Ref<Animation> _lightAnimation;
  Array<std::string> _lightAnimationClips;
  int _prevAnimationIndex = 0;
  Subject<> _onSelect;
};

/// The guest's stamps, which go to the host.
class DJSimulatorGuestStampSelectView : public Component {
  COMPONENT(DJSimulatorGuestStampSelectView, Component);

 public:
  static constexpr int StampPageCellCount = 18;

  Task<> InitializeAsync();
  Task<> ShowAsync(float duration, CancellationToken token);
  Task<> HideAsync(float duration, CancellationToken token);
  Observable<> OnBack() const;
  Observable<> OnLightConfig() const;
  Observable<int> OnSelect() const { return _onSelect; }

 private:
  Ref<RawImage> _background;
  Ref<CanvasGroup> _canvas;
  Ref<Button> _lightConfigButton;
  Ref<Button> _backButton;
  Ref<StampSelectView> _stampSelect;
  Ref<Animation> _showAnimation;
  Subject<int> _onSelect;
};

/// The stamp that the running charge asks for; a tap sends it.
class DJSimulatorTargetStampView : public Component {
  COMPONENT(DJSimulatorTargetStampView, Component);

 public:
  Task<> ShowAsync(int stampId, CancellationToken token);
  Task<> HideAsync(float duration, CancellationToken token);
  Observable<int> OnSelect() const;
  int StampId() const { return _stampId; }

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _stampButton;
  Ref<RawImage> _stampImage;
  Ref<Animation> _animation;
  int _stampId = 0;
};

/// A guest's phone in the room: a light stick to wave and stamps to send to the host, and the charge's stamp.
class DJSimulatorGuestPresenter : public DJSimulatorMultiPresenterBase {
  COMPONENT(DJSimulatorGuestPresenter, DJSimulatorMultiPresenterBase);

 public:
  /// After a send, the screen stays locked this long.
  static constexpr float SendLockSeconds = 1;

  Task<> InitializeAsync(Ref<Shared::MatchingResponse> res);

  void OnReceiveStampChargeData(int stampId, int maxCount) override;
  void OnReceiveStartSpecialAnimation(int cardId) override;
  void OnReceiveFinishSpecialAnimation() override;

 private:
  void FadeTopView(bool isShown);
  Task<> SwitchAsync(bool toStamps);
  Task<> SendStampAsync(int stampId);
  Task<> SendLightStickAsync();
  Task<> SendLockedAsync(Task<> send);

  Ref<CanvasGroup> _topViewCanvas;
  Ref<Button> _lightConfigButton;
  Ref<Button> _stampListButton;
  Ref<DJSimulatorLightStickConfigView> _lightConfigView;
  Ref<DJSimulatorGuestStampSelectView> _stampSelectView;
  Ref<DJSimulatorTargetStampView> _targetStampView;
  Ref<DJSimulatorAudienceManager> _audienceManager;
  AutoCancellationTokenSource _loadStampCanceller;
  AutoCancellationTokenSource _animationCanceller;
  bool _isStartCharge = false;
  int _sequence = 0;
};

}  // namespace Game
