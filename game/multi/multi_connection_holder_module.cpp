#include "game/multi/multi_connection_holder_module.h"

#include "engine/async/waits.h"
#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/multi.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/profile/honor_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/multi_texts.h"
#include "game/multi/mock_multi_live_hub.h"
#include "game/multi/multi_room_select_presenter.h"
#include "game/ui/popup/message.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/live_result.h"

namespace Game {

namespace {

constexpr float PingSeconds = 1;

/// A chart for each song in turn; nothing when the ids do not cover the songs.
Array<Ref<ChartMaster>> InOrderOfSongs(const Array<int>& chartIds, const Array<int>& musicIds) {
  auto charts = chartIds.Select([](int id) { return ChartMaster::GetOrDefault(id); });
  if (charts.Contains(nullptr)) return {};

  Array<Ref<ChartMaster>> ordered;
  for (const int musicId : musicIds) {
    const int index = charts.FindIndex([musicId](const auto& chart) { return chart->MusicPrimaryKey == musicId; });
    if (index < 0) return {};
    ordered.Add(charts.RemoveAt(index));
  }
  return ordered;
}

/// A refusal that the room's screens tell in their own words, as the room server's refusals come.
[[noreturn]] void Refused(ApiStatusCode code) { throw RpcException(static_cast<int>(code), "refused"); }

}  // namespace

REGISTER(MultiConnectionHolderModule);
// The live and its results know the room by its base.
const bool roomKind = LiveRoomModule::SetKind(TypeOf<MultiConnectionHolderModule>());

bool IsMe(const RoomUser& user) { return Player::IsMe(user.Id); }

const MultiLiveState MultiLiveState::Joined{};
const MultiLiveState MultiLiveState::MusicSelect{.IsNeedToAbort = true, .IsMatched = true};
const MultiLiveState MultiLiveState::MusicSelectBattle{.IsMatched = true};
const MultiLiveState MultiLiveState::Live{.IsMatched = true, .IsLive = true};
const MultiLiveState MultiLiveState::FinishLive{.IsMatched = true, .IsFinish = true};

void MultiConnectionHolderModule::Awake() {
  _receiver->OnJoinAsObservable().Subscribe(this, [this](const Ref<RoomUser>& user) { AddOrUpdateUser(user); });
  _receiver->OnLeaveAsObservable().Subscribe(this, [this](UserId userId) { RemoveUser(userId); });
  _receiver->OnBeginMusicSelectAsObservable().Subscribe(this, [this] {
    _liveState = IsBattle() ? &MultiLiveState::MusicSelectBattle : &MultiLiveState::MusicSelect;
    SetPlaying(false);
    _playData.Clear();
    _sortedMusicIds.reset();
    _difficultySelectStart.reset();
  });
  _receiver->OnBeginDifficultySelectAsObservable().Subscribe(
      this, [this](const MultiLiveHubReceiver::DifficultySelectStart& start) { _difficultySelectStart = start; });
  _receiver->OnBeginLiveAsObservable().Subscribe(this, [this](const Ref<MultiLiveStartResponse>& start) {
    SetPlaying(true);
    _liveState = &MultiLiveState::Live;
    _isLiveEnded = false;
    AssistStatuses = start->AssistStatuses;
  });
  _receiver->OnAllUserDifficultySelectedAsObservable().Subscribe(this, [this](const Array<int>& musicIds) {
    _sortedMusicIds = musicIds;
    CollectCharts(musicIds);
  });
  _receiver->OnReceiveLiveInfoAsObservable().Subscribe(this, [this](const std::pair<UserId, ScoreData>& info) {
    _playData.Set(info.first, {info.second, ClearRank::NotClear});
  });
  _receiver->OnFinishLiveAsObservable().Subscribe(this, [this](const std::pair<UserId, Ref<MultiLiveResult>>& finish) {
    const auto& [userId, result] = finish;
    _playData.Set(userId, {result->LiveFinishRequest->ScoreData, result->ClearRank});
    if (Player::IsMe(userId)) _liveState = &MultiLiveState::FinishLive;
  });
  _receiver->OnAllUserLiveEndedAsObservable().Subscribe(this, [this] { _isLiveEnded = true; });
}

void MultiConnectionHolderModule::OnDestroy() {
  // Closing the connection may wake its watcher at once, before the object counts as destroyed: leaving the room by
  // its screens is no lost connection.
  _isConnecting = false;
  _room->Close();
}

Task<> MultiConnectionHolderModule::ConnectAsync(int roomId, Ref<Game::EventMaster> event) {
  Master = MultiRoomMaster::Get(roomId);
  EventMaster = event;
  const auto matching = co_await ApiClient::Create<IMatchingService>().PublicMatchingAsync.Handling(
      ApiStatusCode::TermsNotValid)(roomId, event ? event->Id : 0);
  if (matching.IsRefused()) Refused(matching.Refusal());
  co_await EnterRoomServerAsync(*matching);
  SetInitialUsers(co_await Client().JoinPublicRoomAsync((*matching)->Token));
}

Task<> MultiConnectionHolderModule::ConnectAsync(std::string key) {
  using enum ApiStatusCode;
  const auto answer = co_await ApiClient::Create<IMatchingService>().JoinPrivateRoomAsync.Handling(
      PrivateRoomCannotJoin, PrivateRoomPasswordIncorrect)(key);
  if (answer.IsRefused()) Refused(answer.Refusal());
  const auto room = *answer;
  co_await SetRoomInfoAsync(room->Info);
  if (room->Info->IsFairUse) ShowMessageAsync(GameText::FairUseMusicOnlyNotice).Forget();
  co_await EnterRoomServerAsync(room->Matching);
  SetInitialUsers(co_await Client().JoinPrivateRoomAsync(key, room->Matching->Token));
}

Task<> MultiConnectionHolderModule::CreatePrivateRoomAsync(Ref<PrivateRoomRequest> request) {
  using enum ApiStatusCode;
  const auto answer = co_await ApiClient::Create<IMatchingService>().CreatePrivateRoomAsync.Handling(
      StringLengthNotCorrect, StringNGWordIncluded, PrivateRoomCannotJoin)(request);
  if (answer.IsRefused()) Refused(answer.Refusal());
  const auto room = *answer;
  co_await SetRoomInfoAsync(room->Info);
  co_await EnterRoomServerAsync(room->Matching);
  SetInitialUsers(co_await Client().CreatePrivateRoomAsync(room->Info->Key, room->Matching->Token));
}

Task<> MultiConnectionHolderModule::ReJoinPrivateRoomAsync() {
  if (!Client().IsConnected()) co_await CreateClientAsync();
  SetInitialUsers(co_await Client().ReJoinPrivateRoomAsync());
  _isConnecting = true;
  _liveState = &MultiLiveState::Joined;
  _sortedMusicIds.reset();
  _difficultySelectStart.reset();
  _receiver->Reset();
}

Task<> MultiConnectionHolderModule::BackSceneAsync() {
  // A raid room goes back through the boss select, which holds the room select's place.
  if (Master && Master->IsRaidRoom) {
    co_return co_await SceneManager::BackToAsync<MultiRoomSelectPresenter>();
  }
  const LiveType type = Master ? Master->Type : LiveType::Single;
  const auto event = EventMaster;
  co_await SceneManager::BackToAsync<MultiRoomSelectPresenter>(
      [type, event](Ref<MultiRoomSelectPresenter> scene) { return scene->InitializeAsync(type, event); });
}

Task<> MultiConnectionHolderModule::LeaveRefusedAsync(int status, bool isTold) {
  // A connection that is gone already has had its watcher say so.
  if (_room->IsClosed() || !_isConnecting) co_return;
  _isConnecting = false;
  _hasLostRoom = true;
  _room->Close();
  InputBlockController::ForceRelease();
  if (!isTold) co_await ShowApiErrorAsync(status);
  co_await BackSceneAsync();
}

Task<> MultiConnectionHolderModule::SendResultAsync(Ref<MultiLiveResult> result) {
  // The room tells every member's finish, the player's own too, and the results show them side by side. A room that
  // has been lost never will: the player's own is known here, where the last score heard would read as not cleared.
  if (!Client().IsConnected()) KeepOwnFinish(*result);
  const IMultiLiveHub sending = Client();
  const auto sent = co_await sending.SendResultAsync(result).Settled();
  if (sent.IsSucceeded() || sent.IsCanceled() || IsDestroyed()) co_return;
  const auto* refusal = sent.FailureAs<RpcException>();
  const int status = refusal ? refusal->StatusCode() : RpcStatus::Unavailable;
  // A room that refused the result, or whose answer was lost, waits for the player no more while its stream stays: it
  // ends the live with the others and tells every member, the player too, the player's finish as it holds it, so that
  // every member's results show the same room, and the player keeps the seat for a private room's next live.
  if (sending.IsConnected() && Client().Invoker == sending.Invoker) {
    Log::Warning(Format("The room did not take the result ({0}); its end is awaited as any live's", status));
    if (!_isLiveEnded) AwaitEndAsync(result, sending).Forget();
    co_return;
  }
  co_await GoOnWithoutRoomAsync(result, status);
}

Task<> MultiConnectionHolderModule::AwaitEndAsync(Ref<MultiLiveResult> result, IMultiLiveHub sending) {
  co_await WhenAny(_receiver->OnAllUserLiveEndedAsObservable().FirstAsync(), sending.WaitForDisconnect());
  if (IsDestroyed() || _isLiveEnded) co_return;
  co_await GoOnWithoutRoomAsync(result, RpcStatus::Unavailable);
}

Task<> MultiConnectionHolderModule::GoOnWithoutRoomAsync(Ref<MultiLiveResult> result, int status) {
  // The live's finish is in at the server already; only the room has not heard it, and will not tell the others' ends
  // to the player, who would wait for them on the results for ever. The room's stream ends, as a lost one after the
  // result does, and the substitute carries the results on.
  Log::Warning(Format("The room did not take the result ({0}); the results go on without it", status));
  const IMultiLiveHub lost = Client();
  // An answer lost after the room took the result may have come after the room told the finish.
  if (!_liveState->IsFinish) KeepOwnFinish(*result);
  _liveState = &MultiLiveState::FinishLive;
  _isConnecting = false;
  _connection = New<MockMultiLiveHub>(Player::Profile().Id(), _receiver);
  if (lost.IsConnected()) lost.Dispose();
  co_await Client().SendResultAsync(result);
}

void MultiConnectionHolderModule::KeepOwnFinish(const MultiLiveResult& result) {
  _playData.Set(Player::Profile().Id(), {result.LiveFinishRequest->ScoreData, result.ClearRank});
}

Task<> OpenInRoomAsync(Ref<MultiConnectionHolderModule> holder, Task<> opening) {
  const auto opened = co_await opening.Settled();
  if (opened.IsSucceeded() || opened.IsCanceled() || !IsAlive(holder)) co_return;
  const auto* refusal = opened.FailureAs<RpcException>();
  co_await holder->LeaveRefusedAsync(refusal ? refusal->StatusCode() : RpcStatus::Unavailable,
                                     Failures::IsExplained(opened.Failure()));
}

int MultiConnectionHolderModule::GetUserIndex(UserId userId) const {
  return _users.FindIndex([userId](const auto& user) { return user->Id == userId; });
}

bool MultiConnectionHolderModule::IsRoomOwner() const {
  return IsMe(*_users.MinBy([](const auto& user) { return user->JoinAt; }));
}

Observable<int> MultiConnectionHolderModule::OnUserChanged() const {
  return EveryValueChanged([self = Ref(this)] { return self->_users.Count(); }).Merge(_onUserChanged);
}

Ref<RaidBossMaster> MultiConnectionHolderModule::GetRaidBossMaster() const {
  if (!EventMaster) return nullptr;
  return RaidBossMaster::FirstOrDefault(
      [this](const auto& boss) { return boss->RoomId == Master->Id && boss->EventId == EventMaster->Id; });
}

bool MultiConnectionHolderModule::IsBattle() const { return Master && Master->Type == LiveType::SingleBattle; }

void MultiConnectionHolderModule::SetClient(const IMultiLiveHub& client) {
  _room->Hold(client.Invoker);
  _connection = client.Invoker;
  _isConnecting = true;
  WaitDisconnectAsync(client).Forget();
  PingAsync(client).Forget();
}

void MultiConnectionHolderModule::CreateMockUsers() {
  const auto me = New<RoomUser>();
  me->Id = Player::Profile().Id();
  me->Name = Player::Profile().Nickname();
  me->Card = Player::Profile().GetProfileDisplayCard();
  me->Honors = Player::Profile().Get()->Honors;
  Array<Ref<RoomUser>> users = {me};
  // Not watched: a stand-in is never connected, which the watcher would take for a lost room.
  _connection = MockMultiLiveHub::Create(me->Id, _receiver).Invoker;
  const Array<Ref<Card>> cards = Player::Cards().All().Values();
  for (int i = 1; i <= 3; ++i) {
    const auto user = users.Add(New<RoomUser>());
    user->Id = i;
    user->Name = Format("モックユーザー{0}", i);
    user->Card = cards.IsEmpty() ? nullptr : Random::Pick(cards);
    user->Honors = HonorMaster::GetList()
                       .OrderBy([](const auto&) { return Random::Value(); })
                       .Take(2)
                       .Select([](const auto& honor) { return honor->Id; });
  }
  SetInitialUsers(users);
}

void MultiConnectionHolderModule::CreateRouletteMock() {
  CreateMockUsers();
  const auto songs = ChartMaster::GetList()
                         .OrderBy([](const auto&) { return Random::Value(); })
                         .Take(_users.Count())
                         .Select([](const auto& chart) { return chart->MusicPrimaryKey; });
  for (int i = 0; i < songs.Count(); ++i) _receiver->OnSelectMusic(_users[i]->Id, songs[i], false);
}

Task<> MultiConnectionHolderModule::StartResultMockAsync(Ref<Shared::LiveResult> result) {
  CreateMockUsers();
  for (std::int64_t id = 1; id <= 3; ++id) {
    result->FriendStatuses.Set(
        id, {.Status = static_cast<FriendStatus>(Random::Range(0, 5)), .Available = Random::Value() > 0.7f});
  }
  co_await Delay(1);
  for (const auto& user : _users) {
    const auto finish = New<LiveFinishRequest>();
    finish->ScoreData = {.Hp = 0,
                         .Score = Random::Range(1'000, 100'000),
                         .MaxCombo = Random::Range(10, 600),
                         .JustPerfectCount = 0,
                         .PerfectCount = Random::Range(10, 600),
                         .GreatCount = Random::Range(10, 600),
                         .GoodCount = Random::Range(10, 600),
                         .BadCount = Random::Range(10, 600),
                         .MissCount = Random::Range(10, 600)};
    const auto played = New<MultiLiveResult>();
    played->LiveFinishRequest = finish;
    played->ClearRank = static_cast<ClearRank>(Random::Range(0, 7));
    _receiver->OnFinishLive(user->Id, played);
  }
  _receiver->OnAllUserLiveEnded();
}

Task<> MultiConnectionHolderModule::SetRoomInfoAsync(Ref<Shared::PrivateRoomInfo> info) {
  // A damaged answer may name a kind of room that the masters lack.
  const auto master = info ? MultiRoomMaster::GetOrDefault(info->RoomId) : nullptr;
  if (!master) co_await ErrorHandlingFilter::RefuseAnswerAsync("a kind of room");
  Master = master;
  PrivateRoomInfo = info;
  EventMaster = Game::EventMaster::GetOrDefault(info->EventId);
}

Task<> MultiConnectionHolderModule::EnterRoomServerAsync(Ref<MatchingResponse> matching) {
  const auto bonus = IsBattle() && EventMaster ? EventSpecificBonusMaster::GetOrDefault(EventMaster->Id) : nullptr;
  if (!Master->CanJoin(Player::Cards().GetMainDeckParameterDetail(bonus).Total)) {
    ShowMessageAsync(GameText::NotEnoughDeckPower.Format(Master->MinimumDeckPower)).Forget();
    throw OperationCanceled();
  }
  co_await _room->OpenAsync(matching->RoomServerUrl);
  co_await CreateClientAsync();
  _liveState = &MultiLiveState::Joined;
}

Task<> MultiConnectionHolderModule::CreateClientAsync() {
  SetClient(co_await _room->ConnectAsync<IMultiLiveHub>(_receiver));
}

Task<> MultiConnectionHolderModule::PingAsync(IMultiLiveHub client) {
  for (;;) {
    co_await Delay(PingSeconds);
    if (!_isConnecting || _connection != client.Invoker) co_return;
    // What a lost connection means is for the watcher to say.
    if (!(co_await client.PingAsync().Settled()).IsSucceeded()) co_return;
  }
}

Task<> MultiConnectionHolderModule::WaitDisconnectAsync(IMultiLiveHub client) {
  co_await WithCancellation(client.WaitForDisconnect());
  if (!_room->IsLost(client) || IsDestroyed()) co_return;
  _isConnecting = false;

  if (_liveState->IsLive || _liveState->IsFinish) {
    _connection = New<MockMultiLiveHub>(Player::Profile().Id(), _receiver);
    if (_liveState->IsLive) _onInterruptLive.OnNext();
    co_return;
  }
  _hasLostRoom = true;
  InputBlockController::ForceRelease();
  co_await ShowMessageAsync(GameText::NetworkDisconnected);
  co_await BackSceneAsync();
}

void MultiConnectionHolderModule::SetInitialUsers(Array<Ref<RoomUser>> users) {
  _users = users.OrderBy([](const auto& user) { return !IsMe(*user); });
}

void MultiConnectionHolderModule::AddOrUpdateUser(const Ref<RoomUser>& user) {
  const int index = GetUserIndex(user->Id);
  if (index < 0) return SetInitialUsers(_users.Concat({user}));
  _users[index] = user;
  _onUserChanged.OnNext(_users.Count());
}

void MultiConnectionHolderModule::RemoveUser(UserId userId) {
  if (!_liveState->IsMatched) _users.Remove(GetUser(userId));
  if (_liveState->IsNeedToAbort || Player::IsMe(userId)) _connection->Dispose();
}

void MultiConnectionHolderModule::SetPlaying(bool isPlaying) {
  for (const auto& user : _users) user->IsPlaying = isPlaying;
  _onUserChanged.OnNext(_users.Count());
}

void MultiConnectionHolderModule::CollectCharts(const Array<int>& musicIds) {
  using Choices = Array<MultiLiveHubReceiver::DifficultyChoice>;
  BatchFrame(_receiver->OnSelectDifficultyAsObservable()).Subscribe(this, [this, musicIds](const Choices& choices) {
    Charts.Clear();
    for (const auto& [userId, chartIds] : choices) {
      if (const auto charts = InOrderOfSongs(chartIds, musicIds); charts.Any()) Charts.TryAdd(userId, charts);
    }
  });
}

}  // namespace Game
