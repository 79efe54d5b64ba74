/*
 * Runs both ends of a shared DJ simulator room: the route that joins it, the host's scene and a
 * guest's scene with its panels. Hub messages arrive at the forwarder, which passes them to the
 * scene while it lives. The host turns them into audience seats, a list of stamps, a charge gauge
 * and a cut-in; a guest sends stamps and light stick choices and shows the stamp being charged.
 * Both scenes connect through the shared base, which also handles a closed room and a lost
 * connection. State that messages touch has to be ready before the join.
 */
#include "game/dj_simulator/dj_simulator_rooms.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/async/main_thread.h"
#include "engine/async/waits.h"
#include "engine/device/device.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/home.h"
#include "game/app/network/addresses.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player.h"
#include "game/app/player_topics.h"
#include "game/app/sound/sound_player.h"
#include "game/app/texture_cache.h"
#include "game/challenges/all_star/tower_cutin_manager.h"
#include "game/dj_simulator/dj_simulator_stage.h"
#include "game/live/fever/fever_animations.h"
#include "game/live/stage/club_background_module.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/multi_texts.h"
#include "game/stamps/stamp_select_module.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/popup/message.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(DJSimulatorMultiPresenterBase, _recreate);
REGISTER(DJSimulatorHostStampListCell, _cardIcon, _name, _stampImage, _canvasGroup);
REGISTER(DJSimulatorHostStampListView, _cellBase);
REGISTER(DJSimulatorHostPresenter, _audienceManager, _stampView, _feverGauge, _fullCharge, _towerCutin, _debugPanel);
REGISTER(DJSimulatorLightStickConfigView, _canvas, _backButton, _stampSelectButton, _colorButtons,
         _colorButtonsSelectedObj, _animationButtons, _animationButtonsSelectedObj, _showAnimation, _circleBackgrounds,
         _lightStickImage, _lightSprites, _lightAnimation, _lightAnimationClips);
REGISTER(DJSimulatorGuestStampSelectView, _background, _canvas, _lightConfigButton, _backButton, _stampSelect,
         _showAnimation);
REGISTER(DJSimulatorTargetStampView, _canvasGroup, _stampButton, _stampImage, _animation);
REGISTER(DJSimulatorGuestPresenter, _topViewCanvas, _lightConfigButton, _stampListButton, _lightConfigView,
         _stampSelectView, _targetStampView, _audienceManager);

using Shared::DJSimulatorUser;
using Shared::IDJSimulatorHub;
using Shared::MatchingResponse;

namespace {

// Shared by the guest's panels and the top view, so that one fades out in the same time as the
// other fades in.
constexpr float ViewFadeSeconds = 0.2f;
constexpr float CellFadeSeconds = 0.3f;
constexpr float PreviewCrossFadeSeconds = 0.1f;
constexpr const char* StampBackgroundPath = "ondemand/dj_simulator/bg_stamp.png";
// The placeholder takes the index of the circle background, so index 0 loads `bg_arm_0.png` and
// index 2 loads `bg_arm_2.png`.
constexpr const char* ArmPathFormat = "ondemand/dj_simulator/bg_arm_{0}.png";

/// The room that the server has invited the player to: its host's scene for the host, else a guest's.
Task<> OpenRoomAsync() {
  const auto res = co_await ApiClient::Create<IMatchingService>().JoinDJSimulatorAsync();
  // Both values are needed before a scene is loaded: the presenter's `JoinAsync` opens the
  // connection with the address and then enters the room with the token.
  if (!IsServerAddress(res->RoomServerUrl) || res->Token.IsEmpty()) {
    co_await ErrorHandlingFilter::RefuseAnswerAsync("a room server's address");
  }
  // The test is for exactly one notification, not for at least one. A count of 1 opens the host's
  // scene, while 0 or 2 opens a guest's.
  const bool isHost = Player::Notifications().GetNotificationCount(NotificationType::DJSimulatorMulti) == 1;
  const auto current = SceneManager::CurrentScene();
  if (isHost) {
    // When the host's scene is already open, the new answer is dropped and the scene keeps the
    // connection it has, instead of being loaded a second time. The guest's branch does the same
    // for its own scene.
    if (current && current->GetComponent<DJSimulatorHostPresenter>()) co_return;
    co_await SceneManager::LoadSceneAsync<DJSimulatorHostPresenter>(res);
  } else {
    if (current && current->GetComponent<DJSimulatorGuestPresenter>()) co_return;
    co_await SceneManager::LoadSceneAsync<DJSimulatorGuestPresenter>(res);
  }
}

// A namespace-scope object, constructed during static initialisation rather than by a call from
// other code. The unary plus turns the captureless lambda into a plain function pointer.
const Route route(Routes::DJSimulatorRoom, +[] { return OpenRoomAsync(); });

/// A cancellation makes the fade jump to its end.
Task<> FadeAsync(Ref<CanvasGroup> group, float alpha, float duration, CancellationToken token) {
  co_await Tween::Fade(group, alpha, duration).CompleteOn(token);
}

/// Fades a panel in while its show clip plays; cut short, the clip jumps to its end before the cancel goes on.
Task<> ShowPanelAsync(Ref<CanvasGroup> group, Ref<Animation> show, float duration, CancellationToken token) {
  const auto play = show->PlayAsync("Show", token);
  try {
    co_await WhenAll(FadeAsync(group, 1, duration, token), play);
  } catch (const OperationCanceled&) {
    show->JumpToEnd("Show");
    throw;
  }
  // Reached when both the fade and the clip have ended without a cancel; it leaves the panel fully
  // opaque whatever alpha the two last wrote.
  group->SetAlpha(1);
}

}  // namespace

// The room's connection.

void DJSimulatorHubForwarder::OnJoin(Ref<DJSimulatorUser> user) {
  // The scene is held weakly, so the connection does not keep it alive. A message that comes after
  // the scene has gone finds no target and is dropped. The lock also holds the scene for the
  // length of the call. The other forwarding methods work the same way.
  if (const auto scene = _scene.Lock()) scene->OnJoin(user);
}
void DJSimulatorHubForwarder::OnLeave(std::int64_t userId) {
  if (const auto scene = _scene.Lock()) scene->OnLeave(userId);
}
void DJSimulatorHubForwarder::OnReceiveData(std::int64_t userId, Bytes data) {
  if (const auto scene = _scene.Lock()) scene->OnReceiveData(userId, data);
}
void DJSimulatorHubForwarder::OnReceiveStamp(std::int64_t userId, int stampId) {
  if (const auto scene = _scene.Lock()) scene->OnReceiveStamp(userId, stampId);
}
void DJSimulatorHubForwarder::OnReceiveLightStickData(std::int64_t userId, int colorIndex, int animationIndex) {
  if (const auto scene = _scene.Lock()) scene->OnReceiveLightStickData(userId, colorIndex, animationIndex);
}
void DJSimulatorHubForwarder::OnReceiveStampChargeData(int stampId, int maxCount) {
  if (const auto scene = _scene.Lock()) scene->OnReceiveStampChargeData(stampId, maxCount);
}
void DJSimulatorHubForwarder::OnReceiveStartSpecialAnimation(int cardId) {
  if (const auto scene = _scene.Lock()) scene->OnReceiveStartSpecialAnimation(cardId);
}
void DJSimulatorHubForwarder::OnReceiveFinishSpecialAnimation() {
  if (const auto scene = _scene.Lock()) scene->OnReceiveFinishSpecialAnimation();
}
void DJSimulatorHubForwarder::OnReceiveClubPreset(int unitId, int clubIndex) {
  if (const auto scene = _scene.Lock()) scene->OnReceiveClubPreset(unitId, clubIndex);
}
void DJSimulatorHubForwarder::OnRoomDestroy() {
  if (const auto scene = _scene.Lock()) scene->OnRoomDestroy();
}
void DJSimulatorHubForwarder::OnPing() {
  if (const auto scene = _scene.Lock()) scene->OnPing();
}

// The steps depend on each other: the room is opened, the forwarder is made as the receiver that
// `ConnectAsync` needs, and the client that comes back joins with the token. The result is the
// member's sequence: a guest uses it as its own seat, and the host ignores it. The device is kept
// awake from here until `OnDestroy`.
Task<int> DJSimulatorMultiPresenterBase::JoinAsync(Ref<MatchingResponse> res) {
  _keepAwake = Device::KeepAwake();
  co_await _room->OpenAsync(res->RoomServerUrl);
  _forwarder = New<DJSimulatorHubForwarder>(Weak<DJSimulatorMultiPresenterBase>(Ref(this)));
  _client = co_await _room->ConnectAsync<IDJSimulatorHub>(_forwarder);
  // The watcher starts before the join is sent, so a connection that drops while the join is under
  // way is noticed too. It is not awaited, since it lasts as long as the connection.
  WatchDisconnectionAsync(_client).Forget();
  co_return co_await _client.JoinRoomAsync(res->Token, _recreate);
}

// Resumes when the connection ends, whatever the reason, and then works out whether the player has
// to be told. Only a lost connection under a living scene leads to the message and on to the home
// screen.
Task<> DJSimulatorMultiPresenterBase::WatchDisconnectionAsync(IDJSimulatorHub client) {
  co_await client.WaitForDisconnect();
  // A closed room's notice comes first; the scene change that follows it leaves the watcher silent.
  if (_roomClosedNotice) (void)co_await _roomClosedNotice->Settled();
  // Leaving by another scene ends the connection too, and says nothing.
  if (!_room->IsLost(client) || IsDestroyed()) co_return;
  co_await ShowMessageAsync(GameText::NetworkDisconnected);
  co_await Routes::Home.OpenAsync();
}

void DJSimulatorMultiPresenterBase::OnRoomDestroy() {
  // The stored task doubles as the flag that the notice has been started, so a second call does
  // not open a second message. `WatchDisconnectionAsync` waits on the same task.
  if (_roomClosedNotice) return;
  _roomClosedNotice = StartFlowOf(Ref<Object>(this), [this] { return TellRoomClosedAsync(); });
}

Task<> DJSimulatorMultiPresenterBase::TellRoomClosedAsync() {
  co_await ShowMessageAsync(GameText::EventEnded);
  // The player may have left while the message was open. Going back then would leave the scene
  // that came after this one, so a closed room or a destroyed presenter ends the flow here.
  if (_room->IsClosed() || IsDestroyed()) co_return;
  co_await SceneManager::BackAsync();
}

void DJSimulatorMultiPresenterBase::OnDestroy() {
  // Closing the room here is what lets the watcher tell a deliberate exit from a lost connection.
  _room->Close();
  _keepAwake.Dispose();
  Base::OnDestroy();
}

// The host.

void DJSimulatorHostStampListCell::SetData(const Ref<DJSimulatorUser>& user, const Ref<StampMaster>& stamp) {
  const CancellationToken token = _canceller.Token();
  if (user && user->Card) _cardIcon->SetDataAsync(user->Card, CardIcon::Settings::NoDetail, token).Forget();
  // A missing user or a user without a card hides the icon. Cells are reused, so it has to be
  // switched both ways or an earlier member's icon would stay.
  _cardIcon->SetActive(user && user->Card);
  _name->SetText(user ? std::string(user->Name) : "");
  // The width is taken from the name's preferred width, so the text has to be set first; otherwise
  // the cell would be sized for the name it showed before.
  GetRectTransform()->SetWidth(_name->PreferredWidth() + MarginX);
  BindAsync(stamp->GetTextureAsync(), _stampImage, token, true).Forget();
  _canvasGroup->SetAlpha(0);
  Tween::Fade(_canvasGroup, 1, CellFadeSeconds).KillOn(token);
}

Task<Ref<Texture>> DJSimulatorHostStampListCell::PreloadAsync(const Ref<DJSimulatorUser>& user) const {
  return _cardIcon->PreloadAsync(user->Card);
}

void DJSimulatorHostStampListView::Awake() {
  _cellBase->SetActive(false);
  // The buffer takes the inactive `_cellBase` as its template, which is why `LateUpdate` activates
  // a cell after filling it.
  _buffer = RingBuffer<DJSimulatorHostStampListCell>(_cellBase, Size);
}

void DJSimulatorHostStampListView::Add(const Ref<DJSimulatorUser>& user, const Ref<StampMaster>& stamp) {
  _added.Add({user, stamp});
  // Keeps the newest `Size` entries of a frame. If `Size` + 3 stamps arrive before the next
  // `LateUpdate`, the first three are dropped without being shown, as their cells would have been
  // reused at once.
  if (_added.Count() > Size) _added.RemoveFirst();
}

// Stamps are gathered by `Add` and drawn once a frame, so a burst costs at most `Size` cell
// updates. Entries are taken in order of arrival and moved to the end of the siblings, which
// leaves the newest last.
void DJSimulatorHostStampListView::LateUpdate() {
  for (const auto& [user, stamp] : _added) {
    const Ref<DJSimulatorHostStampListCell> cell = _buffer.Get();
    cell->SetData(user, stamp);
    cell->SetActive(true);
    cell->GetGameObject()->SetAsLastSibling();
  }
  _added.Clear();
}

Task<> DJSimulatorHostPresenter::InitializeAsync(Ref<MatchingResponse> res) {
  if (_debugPanel) _debugPanel->Destroy();
  const auto loading = InSceneLoading::ShowWithUsing(100);
  _feverGauge->HideImmediate();
  _fullCharge->HideImmediate();
  _towerCutin->SetIsPlayVoice(false);
  // Any guest may send any stamp, dozens of them in a moment.
  _stampPictures = StampMaster::GetList().Select(
      [](const Ref<StampMaster>& stamp) { return KeepPictureAsync(stamp->GetTextureAsync()); });
  // The audience has to be ready before the join, because hub messages can arrive as soon as the
  // room is connected, and `OnJoin` seats users straight away. The gauge and the full charge
  // display are hidden above for the same reason.
  co_await _audienceManager->InitializeAsync();
  co_await JoinAsync(res);
  // Started after the join, so a join that throws leaves no ping loop behind.
  PingAsync().Forget();
}

// The loop has no exit of its own. It waits `PingSeconds` before the first ping, and again after
// the previous one has settled, so a slow answer delays the next ping instead of overlapping it.
Task<> DJSimulatorHostPresenter::PingAsync() {
  for (;;) {
    co_await Delay(PingSeconds);
    if (std::exchange(_isPinging, true)) continue;
    // A ping that fails is cleared too, or none would follow it.
    const auto sent = co_await Client().PingAsync().Settled();
    _isPinging = false;
    (void)sent.Failure();
  }
}

void DJSimulatorHostPresenter::OnJoin(Ref<DJSimulatorUser> user) {
  if (!user) return;
  // Later messages carry the user's id, while the audience works by `Sequence`; this map leads
  // from one to the other and also supplies the name and card for stamps.
  _users.Set(user->Id, user);
  _memberPictures.Set(user->Id, KeepPictureAsync(_stampView->PreloadAsync(user)));
  _audienceManager->AddUser(user->Sequence);
}

void DJSimulatorHostPresenter::OnLeave(std::int64_t userId) {
  // A member who never joined has no seat to empty.
  if (const auto user = _users.GetValueOrDefault(userId)) _audienceManager->RemoveUser(user->Sequence);
}

void DJSimulatorHostPresenter::OnReceiveLightStickData(std::int64_t userId, int colorIndex, int animationIndex) {
  // Data for an id that has not joined is dropped, as there is no `Sequence` to apply it to.
  const auto user = _users.GetValueOrDefault(userId);
  if (!user) return;
  _audienceManager->SetData(user->Sequence, {.ColorIndex = colorIndex, .AnimationIndex = animationIndex});
}

void DJSimulatorHostPresenter::OnReceiveClubPreset(int unitId, int clubIndex) {
  // The club data belongs to no member, so it goes in under -1 rather than under a user's
  // `Sequence`.
  _audienceManager->SetData(-1, {.ClubData = DJSimulatorAudienceManager::Data::Club{unitId, clubIndex}});
}

void DJSimulatorHostPresenter::OnReceiveStampChargeData(int stampId, int maxCount) {
  // A charge that is already running is not replaced: it has to be ended by a start or finish
  // message first. Refusing a `maxCount` below 1 also keeps the division in `OnReceiveStamp` away
  // from zero.
  if (_stampIdForGauge >= 1 || stampId < 1 || maxCount < 1) return;
  _stampIdForGauge = stampId;
  _stampMaxGaugeCount = maxCount;
  _stampGaugeCount = 0;
  _feverGauge->SetProgress(0);
  _feverGauge->Show();
}

void DJSimulatorHostPresenter::OnReceiveStamp(std::int64_t userId, int stampId) {
  const auto stamp = StampMaster::GetOrDefault(stampId);
  const auto user = _users.GetValueOrDefault(userId);
  // A stamp without a row, or from somebody who never joined, is dropped.
  if (!stamp || !user) return;
  _stampView->Add(user, stamp);
  // The stamp has been listed by now; this decides whether it counts as well. It counts only while
  // a charge is running and only if it is the stamp being charged.
  if (_stampIdForGauge < 1 || _stampIdForGauge != stamp->Id) return;
  ++_stampGaugeCount;
  // With a maximum of 50, the 20th matching stamp gives 20 / 50 = 0.4 and the 50th gives 1.0. The
  // cast avoids integer division, which would stay at 0 until the 50th, and `std::min` holds later
  // stamps at 1.0.
  _feverGauge->SetProgress(std::min(1.0f, static_cast<float>(_stampGaugeCount) / _stampMaxGaugeCount));
  if (_stampGaugeCount >= _stampMaxGaugeCount) {
    _feverGauge->Finish();
    _fullCharge->Show();
  }
}

void DJSimulatorHostPresenter::OnReceiveStartSpecialAnimation(int cardId) {
  if (_stampIdForGauge == 0) return;
  // The count decides the outcome: 30 of 50 fails the gauge and plays no cut-in, while 50 of 50
  // plays it. The comparison has to come before the reset below, which would make both numbers 0.
  if (_stampGaugeCount < _stampMaxGaugeCount) {
    _feverGauge->Fail();
    _fullCharge->Fail();
  } else {
    _feverGauge->HideImmediate();
    _fullCharge->Finish();
    PlayCutinAsync(cardId, _loadCutinCanceller.Token()).Forget();
  }
  // An id of 0 means that no charge is running, so this lets the next charge message in and makes
  // a repeated start message do nothing.
  _stampIdForGauge = _stampGaugeCount = _stampMaxGaugeCount = 0;
}

void DJSimulatorHostPresenter::OnReceiveFinishSpecialAnimation() {
  if (_stampIdForGauge == 0) return;
  _feverGauge->SetProgress(0);
  _stampIdForGauge = _stampGaugeCount = _stampMaxGaugeCount = 0;
}

Task<> DJSimulatorHostPresenter::PlayCutinAsync(int cardId, CancellationToken token) {
  // A card id without a master row ends here, before the cut-in is reset or a card is built from
  // it.
  if (token.IsCancellationRequested() || !CardMaster::GetOrDefault(cardId)) co_return;
  _towerCutin->Reset();
  const auto card = Card::CreatePerfectCard(cardId, CardIllustType::MaxLimitBreak);
  co_await _towerCutin->InitializeAsync({card});
  // Loading the cut-in takes time, in which the scene may have gone or the token been cancelled,
  // so both are checked again before it plays.
  if (token.IsCancellationRequested() || IsDestroyed()) co_return;
  _towerCutin->Play(cardId);
}

// The guest's views.

Observable<> DJSimulatorLightStickConfigView::OnBack() const {
  return AddSE(_backButton->OnClick(), OutgameSE::Cancel);
}
Observable<> DJSimulatorLightStickConfigView::OnStampSelect() const { return AddSE(_stampSelectButton->OnClick()); }

Task<> DJSimulatorLightStickConfigView::InitializeAsync() {
  // Makes the previous and current motion equal, so the `Render(false)` below marks the selection
  // without cross-fading the preview.
  _prevAnimationIndex = AnimationIndex;
  Array<Task<>> loads;
  for (int index = 0; index < _circleBackgrounds.Count(); ++index) {
    loads.Add(BindAsync(Format(ArmPathFormat, index), _circleBackgrounds[index]));
  }
  // Starts at 1: colour 0 gets no click handler, and `Render` does not mark it as selected either.
  // Motions, in contrast, start at 0.
  for (int color = 1; color < _colorButtons.Count(); ++color) {
    AddSE(_colorButtons[color]->OnClick()).Subscribe(this, [this, color] {
      // A click stores the choice and announces it, but does not redraw. The presenter sends it
      // first and calls `Render` once the send has succeeded.
      ColorIndex = color;
      _onSelect.OnNext();
    });
  }
  for (int motion = 0; motion < _animationButtons.Count(); ++motion) {
    AddSE(_animationButtons[motion]->OnClick()).Subscribe(this, [this, motion] {
      AnimationIndex = motion;
      _onSelect.OnNext();
    });
  }
  Render(false);
  co_await WhenAll(std::move(loads));
}

// Clears the marks on both rows, then marks the current colour and motion. The chosen button is
// made non-interactable, so the same choice cannot be tapped again. The index checks allow the
// selection marks, sprites and clips to be fewer than the buttons.
void DJSimulatorLightStickConfigView::Render(bool force) {
  for (int index = 0; index < _colorButtons.Count(); ++index) {
    _colorButtons[index]->SetInteractable(true);
    if (index < _colorButtonsSelectedObj.Count()) _colorButtonsSelectedObj[index]->SetActive(false);
  }
  for (int index = 0; index < _animationButtons.Count(); ++index) {
    _animationButtons[index]->SetInteractable(true);
    if (index < _animationButtonsSelectedObj.Count()) _animationButtonsSelectedObj[index]->SetActive(false);
  }
  if (ColorIndex >= 1 && ColorIndex < _colorButtons.Count()) {
    _colorButtons[ColorIndex]->SetInteractable(false);
    if (ColorIndex < _colorButtonsSelectedObj.Count()) _colorButtonsSelectedObj[ColorIndex]->SetActive(true);
    if (ColorIndex < _lightSprites.Count()) _lightStickImage->SetSprite(_lightSprites[ColorIndex]);
  }
  if (AnimationIndex >= 0 && AnimationIndex < _animationButtons.Count()) {
    _animationButtons[AnimationIndex]->SetInteractable(false);
    if (AnimationIndex < _animationButtonsSelectedObj.Count())
      _animationButtonsSelectedObj[AnimationIndex]->SetActive(true);
    // Without `force`, an unchanged motion lets the preview run on, so a new colour does not
    // restart it. With `force`, as when the panel opens, motion 2 after motion 2 still starts its
    // clip.
    if ((force || AnimationIndex != _prevAnimationIndex) && AnimationIndex < _lightAnimationClips.Count()) {
      _lightAnimation->CrossFade(_lightAnimationClips[AnimationIndex], PreviewCrossFadeSeconds);
    }
  }
  _prevAnimationIndex = AnimationIndex;
}

Task<> DJSimulatorLightStickConfigView::ShowAsync(float duration, CancellationToken token) {
  // Activated first, so that the preview and the show clip start on an active object.
  SetActive(true);
  Render(true);
  co_await ShowPanelAsync(_canvas, _showAnimation, duration, token);
}

Task<> DJSimulatorLightStickConfigView::HideAsync(float duration, CancellationToken token) {
  co_await FadeAsync(_canvas, 0, duration, token);
  // Deactivated after the fade, as doing it earlier would make the panel vanish at once.
  SetActive(false);
}

Observable<> DJSimulatorGuestStampSelectView::OnBack() const {
  return AddSE(_backButton->OnClick(), OutgameSE::Cancel);
}
Observable<> DJSimulatorGuestStampSelectView::OnLightConfig() const { return AddSE(_lightConfigButton->OnClick()); }

Task<> DJSimulatorGuestStampSelectView::InitializeAsync() {
  _stampSelect->Initialize(StampPageCellCount);
  // Passes on the id alone, which is what the hub's stamp call takes.
  _stampSelect->OnSelected().Subscribe(this, [this](const Ref<StampMaster>& stamp) { _onSelect.OnNext(stamp->Id); });
  co_await BindAsync(StampBackgroundPath, _background);
}

Task<> DJSimulatorGuestStampSelectView::ShowAsync(float duration, CancellationToken token) {
  SetActive(true);
  co_await ShowPanelAsync(_canvas, _showAnimation, duration, token);
}

Task<> DJSimulatorGuestStampSelectView::HideAsync(float duration, CancellationToken token) {
  co_await FadeAsync(_canvas, 0, duration, token);
  SetActive(false);
}

Observable<int> DJSimulatorTargetStampView::OnSelect() const {
  // The id is read at the moment of the click, not when the caller subscribes, so one subscription
  // keeps working when `ShowAsync` changes the stamp.
  return _stampButton->OnClick().Select([this] { return _stampId; });
}

Task<> DJSimulatorTargetStampView::ShowAsync(int stampId, CancellationToken token) {
  _stampId = stampId;
  if (stampId >= 1) {
    // Hidden while the new picture loads, so the picture of the previous stamp is not seen under
    // the new id.
    SetActive(false);
    co_await BindAsync(StampMaster::GetTextureAsync(stampId), _stampImage, token);
    // The load may outlast the scene or the request, so the view is left hidden if either has
    // ended.
    if (token.IsCancellationRequested() || IsDestroyed()) co_return;
    _canvasGroup->SetAlpha(1);
    SetActive(true);
  }
  try {
    co_await _animation->PlayAsync("Show", token);
  } catch (const OperationCanceled&) {
    _animation->JumpToEnd("Show");
    throw;
  }
}

Task<> DJSimulatorTargetStampView::HideAsync(float duration, CancellationToken token) {
  co_await FadeAsync(_canvasGroup, 0, duration, token);
  SetActive(false);
}

// The guest.

Task<> DJSimulatorGuestPresenter::InitializeAsync(Ref<MatchingResponse> res) {
  // The join comes first because its answer is the guest's own seat, which is needed to add the
  // guest to the audience and later to apply its light stick choice.
  _sequence = co_await JoinAsync(res);
  _audienceManager->AddUser(_sequence);

  AddSE(_lightConfigButton->OnClick()).Subscribe(this, [this] {
    _lightConfigView->ShowAsync(ViewFadeSeconds, {}).Forget();
    FadeTopView(false);
  });
  AddSE(_stampListButton->OnClick()).Subscribe(this, [this] {
    _stampSelectView->ShowAsync(ViewFadeSeconds, {}).Forget();
    FadeTopView(false);
  });
  // Both panels are set up before their events are connected below; the two run side by side, so
  // the wait is that of the slower one.
  co_await WhenAll(_lightConfigView->InitializeAsync(), _stampSelectView->InitializeAsync());

  _lightConfigView->OnBack().Subscribe(this, [this] {
    _lightConfigView->HideAsync(ViewFadeSeconds, {}).Forget();
    FadeTopView(true);
  });
  _lightConfigView->OnSelectAsync().Subscribe(this, [this] { return SendLightStickAsync(); });
  _lightConfigView->OnStampSelect().Subscribe(this, [this] { return SwitchAsync(true); });
  _stampSelectView->OnSelect().Subscribe(this, [this](int stampId) { return SendStampAsync(stampId); });
  _stampSelectView->OnBack().Subscribe(this, [this] {
    _stampSelectView->HideAsync(ViewFadeSeconds, {}).Forget();
    FadeTopView(true);
  });
  _stampSelectView->OnLightConfig().Subscribe(this, [this] { return SwitchAsync(false); });
  _targetStampView->OnSelect().Subscribe(this, [this](int stampId) { return SendStampAsync(stampId); });

  const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
  co_await stage->SetAsync({}, New<Shared::Club>(), Card::SDPose::Normal);

  // The scene starts with the top view showing and the panels and target stamp put away, using a
  // duration of 0 in place of a visible fade.
  _topViewCanvas->SetAlpha(1);
  _lightConfigView->HideAsync(0, {}).Forget();
  _stampSelectView->HideAsync(0, {}).Forget();
  _targetStampView->HideAsync(0, {}).Forget();
}

void DJSimulatorGuestPresenter::FadeTopView(bool isShown) {
  Tween::Fade(_topViewCanvas, isShown ? 1 : 0, ViewFadeSeconds);
  // Takes effect at once, while the fade lasts 0.2 seconds, so a top view on its way out no longer
  // takes taps meant for the panel opening over it.
  _topViewCanvas->SetBlocksRaycasts(isShown);
}

// Swaps one panel for the other in sequence: 0.2 seconds to hide, then the show. The top view is
// not touched, as it is already hidden while either panel is open. Input stays blocked until the
// method ends, so a tap cannot start a second swap halfway.
Task<> DJSimulatorGuestPresenter::SwitchAsync(bool toStamps) {
  const CancellationToken token = _animationCanceller.Token();
  const auto block = InputBlockController::BlockWhileHeld();
  if (toStamps) {
    co_await _lightConfigView->HideAsync(ViewFadeSeconds, token);
    co_await _stampSelectView->ShowAsync(ViewFadeSeconds, token);
  } else {
    co_await _stampSelectView->HideAsync(ViewFadeSeconds, token);
    co_await _lightConfigView->ShowAsync(ViewFadeSeconds, token);
  }
}

// Holds the input block and the loading display until the send has finished and `SendLockSeconds`
// more have passed, which limits how fast a guest can send. If the send throws, the delay is
// skipped and both are released as the coroutine unwinds.
Task<> DJSimulatorGuestPresenter::SendLockedAsync(Task<> send) {
  const auto block = InputBlockController::BlockWhileHeld();
  const auto loading = InSceneLoading::ShowWithUsing(100);
  co_await send;
  co_await Delay(SendLockSeconds);
}

Task<> DJSimulatorGuestPresenter::SendStampAsync(int stampId) {
  // Taps in the stamp panel and on the target stamp both come here. `Settled` turns a failed send
  // into a value, so the failure ends in this method instead of reaching the subscription.
  const auto sent = co_await SendLockedAsync(Client().SendStampAsync(stampId)).Settled();
  (void)sent.Failure();
}

Task<> DJSimulatorGuestPresenter::SendLightStickAsync() {
  // Copied before the wait, so that the seat is given exactly what was sent even if the view's
  // values change in the meantime.
  const int color = _lightConfigView->ColorIndex;
  const int motion = _lightConfigView->AnimationIndex;
  const auto sent = co_await SendLockedAsync(Client().SendLightStickDataAsync(color, motion)).Settled();
  // A send that failed leaves the seat and the view as they were.
  if (sent.Failure() || IsDestroyed()) co_return;
  _audienceManager->SetData(_sequence, {.ColorIndex = color, .AnimationIndex = motion});
  _lightConfigView->Render(false);
}

void DJSimulatorGuestPresenter::OnReceiveStampChargeData(int stampId, int maxCount) {
  // One charge is shown at a time: further charge messages are ignored until a start or finish
  // message clears the flag.
  if (_isStartCharge) return;
  _isStartCharge = true;
  _targetStampView->ShowAsync(stampId, _loadStampCanceller.Token()).Forget();
}

void DJSimulatorGuestPresenter::OnReceiveStartSpecialAnimation(int cardId) {
  if (!_isStartCharge) return;
  // The target stamp goes away whether or not the charge was filled; the count is kept on the
  // host's side.
  _targetStampView->HideAsync(ViewFadeSeconds, _loadStampCanceller.Token()).Forget();
  _isStartCharge = false;
}

// Lets the next charge message in. After a start message the flag is already false, and this
// changes nothing.
void DJSimulatorGuestPresenter::OnReceiveFinishSpecialAnimation() { _isStartCharge = false; }

}  // namespace Game
