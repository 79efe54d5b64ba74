#include "game/multi/private_multi_matching_presenter.h"

#include "engine/device/device.h"
#include "engine/rpc/rpc_exception.h"
#include "game/app/extensions/texture_capture.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/settings/option.h"
#include "game/app/sharing/social_connector_helper.h"
#include "game/app/sound/sound_player.h"
#include "game/live/multi_live_consts.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/multi_texts.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/multi/multi_room_select_presenter.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/application_path.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/matching_service.h"

namespace Game {

REGISTER(CreatePrivateRoomPopup, _commentInput, _inviteFriendToggle, _roomCell, _fairUseText);
REGISTER(JoinPrivateRoomPopup, _keyInput);
REGISTER(PrivateMultiMatchingPresenter, _inviteBotButton, _shareButton, _roomOpenButton, _copyRoomKeyButton,
         _showRoomKeyButton, _inviteBotButtonText, _showRoomKeyButtonText, _roomKeyText, _commentText, _roomTypeText,
         _hintText);

namespace {

/// True when the private room's scene opened.
Task<bool> OpenPrivateRoomAsync(std::function<Task<>()> load) {
  const auto opened = co_await load().Settled();
  if (opened.IsSucceeded()) co_return true;
  // The room's refusal has been told by the scene that could not open; anything else goes on up.
  if (!opened.FailureAs<RpcException>()) opened.Result();
  co_return false;
}

/// An invitation link leads here, unless the player is already in a room. A room that has gone meanwhile is told as
/// the room key's popup tells it, and the player stays where they were.
const Route route = Route::ToScene<PrivateMultiMatchingPresenter>(Routes::PrivateRoom, [](std::string key) -> Task<> {
  co_await OpenPrivateRoomAsync([key] { return SceneManager::LoadSceneAsync<PrivateMultiMatchingPresenter>(key); });
});

}  // namespace

Task<> CreatePrivateRoomPopup::ShowAsync(int roomId, Ref<EventMaster> eventMaster) {
  SetTitle(GameText::CreatePrivateRoom);
  co_await AddCancelButtonAsync();
  const auto room = MultiRoomMaster::Get(roomId);
  const bool isBattle = room->Type == LiveType::SingleBattle;
  const auto bonus = isBattle && eventMaster ? EventSpecificBonusMaster::GetOrDefault(eventMaster->Id) : nullptr;
  co_await _roomCell->SetDataAsync(room, Player::Cards().GetMainDeckParameterDetail(bonus).Total);
  const bool isFairUse = Option::Current()->IsShowOnlyFairUseMusic;
  _fairUseText->SetText(isFairUse ? GameText::FairUseMusicOnly : GameText::AllMusic);
  const auto create = co_await AddBottomButtonAsync(true);
  create->SetText(GameText::Create);
  AddSE(create->OnClick()).Subscribe(this, [this, roomId, eventMaster, isFairUse] {
    return CreateAsync(roomId, eventMaster, isFairUse);
  });
  _commentInput->SetText(GameText::CreateRoomDefaultComment);
  co_await Base::ShowAsync();
}

Task<> CreatePrivateRoomPopup::CreateAsync(int roomId, Ref<EventMaster> eventMaster, bool isFairUse) {
  const auto request = New<PrivateRoomRequest>();
  request->RoomId = roomId;
  request->Comment = _commentInput->GetText();
  request->IsFairUse = isFairUse;
  request->EventId = eventMaster ? eventMaster->Id : 0;
  request->IsInviteFriend = _inviteFriendToggle->IsOn();
  // A refusal leaves the popup open with the comment, for another try.
  if (co_await OpenPrivateRoomAsync(
          [request] { return SceneManager::LoadSceneAsync<PrivateMultiMatchingPresenter>(request); })) {
    HideAsync().Forget();
  }
}

Task<> JoinPrivateRoomPopup::ShowAsync() {
  SetTitle(GameText::JoinPrivateRoom);
  co_await AddCancelButtonAsync();
  const auto join = co_await AddBottomButtonAsync(true);
  join->SetText(GameText::Join);
  AddSE(join->OnClick()).Subscribe(this, [this] {
    const std::string key = _keyInput->GetText();
    OpenPrivateRoomAsync([key] { return SceneManager::LoadSceneAsync<PrivateMultiMatchingPresenter>(key); }).Forget();
    HideAsync().Forget();
  });
  co_await Base::ShowAsync();
}

bool PrivateMultiMatchingPresenter::IsFirstJoin() const {
  return !_holder->PrivateRoomInfo || _holder->PrivateRoomInfo->Key.empty();
}

Task<> PrivateMultiMatchingPresenter::InitializeAsync(Ref<PrivateRoomRequest> request) {
  return InvokeInitializeAsync([this, request] { return _holder->CreatePrivateRoomAsync(request); });
}

Task<> PrivateMultiMatchingPresenter::InitializeAsync(std::string key) {
  return InvokeInitializeAsync([this, key] { return _holder->ConnectAsync(key); });
}

Task<> PrivateMultiMatchingPresenter::InvokeInitializeAsync(std::function<Task<>()> connect) {
  const auto joined = co_await (IsFirstJoin() ? connect() : _holder->ReJoinPrivateRoomAsync()).Settled();
  if (const auto* refusal = joined.FailureAs<RpcException>()) {
    using enum ApiStatusCode;
    // The scene change still blocks input; the popups must be answerable.
    InputBlockController::ForceRelease();
    if (refusal->Is(StringLengthNotCorrect)) {
      co_await ShowMessageAsync(
          GameText::CommentLengthLimit.Format(GetValue(CommonValueType::PrivateRoomCommentMaxLength)));
    } else if (refusal->Is(StringNGWordIncluded) || refusal->Is(PrivateRoomCannotJoin) ||
               refusal->Is(PrivateRoomPasswordIncorrect) || refusal->Is(PrivateRoomCannotOpen)) {
      co_await ShowApiErrorAsync(refusal->StatusCode(), {.Title = GameText::Error});
    } else if (refusal->Is(TermsNotValid)) {
      co_await ShowMessageAsync(GameText::EventEnded);
    } else if (!refusal->Is(TemporaryUnavailable) && !refusal->Is(ApiNeedsClientUpdate)) {
      // As a public room's join tells it: a room server out of reach, or a refusal that the room has no words for.
      co_await ShowApiErrorAsync(refusal->StatusCode());
    }
  }
  joined.Result();

  SetTitle(GameText::PrivateLive, RoomTitle());
  _holder->OnUserChanged().Subscribe(this, [this] { UpdateView(); });
  _inviteBotButtonText->SetText(GameText::InviteBotButton);
  _inviteBotButton->SetActive(!_inviteBotButtonText->GetText().empty());
  _holder->Receiver()->OnPrivateRoomOpenedAsObservable().Subscribe(this, [this] {
    _isRoomOpened = true;
    UpdateView();
  });
  // The room's beginning is all that a guest hears of the owner's start, or of an opened room that has filled.
  _holder->Receiver()->OnBeginMusicSelectAsObservable().First().Subscribe(this, [this] {
    _isStarting = true;
    UpdateView();
  });
  UpdateView();
  AddSE(_shareButton->OnClick()).Subscribe(this, [this] { return ShareAsync(); });
  AddSE(_copyRoomKeyButton->OnClick()).Subscribe(this, [this] { CopyKey(); });
  _showRoomKeyButton->OnClick().Subscribe(this, [this] {
    _isShowRoomKey = !_isShowRoomKey;
    UpdateRoomKey();
  });
  UpdateRoomKey();
  AddSE(_roomOpenButton->OnClick()).Subscribe(this, [this] { OpenRoom(); });
  AddSE(_inviteBotButton->OnClick()).Subscribe(this, [this] { return InviteBotsAsync(); });
  _commentText->SetText(_holder->PrivateRoomInfo->Comment);
  InvokeInitialize();
}

void PrivateMultiMatchingPresenter::UpdateView() {
  const bool isOwner = _holder->IsRoomOwner();
  const bool isAnyPlaying = _holder->Users().Any([](const auto& user) { return user->IsPlaying; });
  const bool isFree = !_isRoomOpened && !_isStarting && isOwner && !isAnyPlaying;
  const int members = _holder->Users().Count();
  const bool isAlone = members <= 1;
  const bool isFairUse = _holder->PrivateRoomInfo->IsFairUse;
  _shareButton->SetInteractable(isOwner);
  _inviteBotButton->SetInteractable(isFree && !isAlone);
  _roomOpenButton->SetInteractable(isFree && !isFairUse);
  _roomTypeText->SetText(_isRoomOpened ? GameText::OpenedPrivateRoom : GameText::Private);

  // What the room waits for, and what its owner can do with the buttons as they stand: alone, call others (the start
  // needs a second member); with company, start, with computers in the free seats if there are any. A full room that
  // is opened has no seat for a stranger, and starts with its members as the owner's start does.
  const bool isFull = members >= MultiLiveConsts::Seats;
  for (const auto& view : _userViews)
    view->SetVacantText(_isRoomOpened ? GameText::RoomSeatSearching : GameText::RoomSeatVacant);
  _hintText->SetText(_isStarting || (_isRoomOpened && isFull) ? GameText::PrivateRoomHintStarting
                     : _isRoomOpened                          ? GameText::PrivateRoomHintOpened
                     : isAnyPlaying                           ? GameText::PrivateRoomHintPlaying
                     : !isOwner                               ? GameText::PrivateRoomHintGuest
                     : isAlone && isFairUse                   ? GameText::PrivateRoomHintAloneFairUse
                     : isAlone                                ? GameText::PrivateRoomHintAlone
                     : isFull && isFairUse                    ? GameText::PrivateRoomHintFullFairUse
                     : isFull                                 ? GameText::PrivateRoomHintFull
                                                              : GameText::PrivateRoomHintReady);
}

void PrivateMultiMatchingPresenter::UpdateRoomKey() {
  _roomKeyText->SetText(_isShowRoomKey ? std::string(_holder->PrivateRoomInfo->Key)
                                       : std::string(GameText::RoomKeyDefaultText));
  _showRoomKeyButtonText->SetText(_isShowRoomKey ? GameText::HideRoomKey : GameText::ShowRoomKey);
}

void PrivateMultiMatchingPresenter::CopyKey() {
  Device::SetClipboard(_holder->PrivateRoomInfo->Key);
  ShowMessageAsync(GameText::Copied).Forget();
}

Task<> PrivateMultiMatchingPresenter::ShareAsync() {
  if (!_holder->IsRoomOwner()) co_return;
  const Ref<Shared::PrivateRoomInfo> room = _holder->PrivateRoomInfo;
  const Ref<MultiRoomMaster> kind = _holder->Master;
  const std::string query = DeepLinkManager::CreateQueryString(DeepLinkTarget::PrivateRoom, room->Key);
  // Downloads are kept enciphered; the invitation carries a plain copy of the banner.
  std::string imagePath;
  // A room that the player has left, or lost, while its banner loaded or its link was made is no room to invite anyone
  // to: the leave's scene change may still be under way then, with the room's screen and connection not yet gone.
  const auto isStaying = [this] { return !IsDestroyed() && _holder->IsConnecting() && !SceneManager::IsLoading(); };
  const auto banner = co_await LoadMasterTexture(kind->GetTexturePath()).Settled();
  if (!isStaying()) co_return;
  if (banner.IsSucceeded() && banner.Result()) {
    imagePath = Pumice::ToPath(Pumice::ApplicationPathType::PersistentData) + "/share/private_room_banner.png";
    SaveFile(banner.Result(), imagePath);
  }
  const std::string text = co_await WhileAlive(
      SocialConnectorHelper::GetShareTextAsync(GameText::SharePrivateRoom, query, Player::Profile().Nickname(),
                                               std::string(room->Comment), std::string(kind->Description)));
  if (!isStaying()) co_return;
  co_await SocialConnectorHelper::OpenSheetAsync(Task<std::string>::FromResult(text), imagePath);
}

void PrivateMultiMatchingPresenter::OpenRoom() {
  if (!_holder->IsRoomOwner() || _isRoomOpened) return;
  _roomOpenButton->SetInteractable(false);
  _holder->Client().OpenPrivateRoomToPublicAsync().Forget();
  UpdateView();
}

Task<> PrivateMultiMatchingPresenter::InviteBotsAsync() {
  if (!_holder->IsRoomOwner() || _isRoomOpened || _isStarting) co_return;
  _isStarting = true;
  UpdateView();
  const auto started = co_await _holder->Client().SendStartMultiPlayAsync().Settled();
  const auto* refusal = started.FailureAs<RpcException>();
  if (IsDestroyed() || !refusal || !refusal->Is(ApiStatusCode::PrivateRoomCannotInviteBot)) co_return started.Result();
  _isStarting = false;
  UpdateView();
  co_await ShowApiErrorAsync(refusal->StatusCode());
}

}  // namespace Game
