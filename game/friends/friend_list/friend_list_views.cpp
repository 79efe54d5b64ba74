/*
 * Runs the friend list, its rows and buttons, and the popups for id search, gift receivers and
 * sorting. FriendListManager fetches the entries during initialization and puts them in a model; a
 * change of tab, sort or status then goes to the model, whose update notice triggers Refresh. A
 * press on a friend button travels through the cell and FriendListView to RowActionAsync, which
 * executes it and writes the resulting status back to the model. The FriendListContext decides
 * whether rows carry friend buttons or a pick button, and what choosing a player does.
 */
#include "game/friends/friend_list/friend_list_views.h"

#include "engine/device/device.h"
#include "engine/reactive/timers.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/friends.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/list/scroll_position_memory.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/sort_filter/sort_filter_button_view.h"
#include "game/ui/sort_filter/sort_filter_view.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/friend_service.h"

namespace Game {

/// The sort panel of the friend list: its keys and the direction, without filters.
class FriendListSortPopupView : public SortFilterViewBase<FakeEnum, FriendSortType> {
  COMPONENT(FriendListSortPopupView, SortFilterViewBase);
};

REGISTER(FriendButtonBase, _buttons);
REGISTER(FriendListCell, _profile, _lastLoginAt, _buttonBase, _selectButton, _favoriteImage, _favoriteFriendIcon);
REGISTER(FriendListView);
REGISTER(FriendListManager, _tab, _sortFilterButtonView, _idSearchButton, _friendCountText, _emptyMessageText, _list);
REGISTER(FriendIdSearchPopup, _id, _idCopyButton, _myId);
REGISTER(FriendSelectPopup, _manager);
REGISTER(FriendListSortPopupView);
REGISTER(FriendListSortPopup);

namespace {

using Entry = Ref<Shared::FriendProfile>;

/// What the tabs other than the friends' count against.
constexpr int RequestListMax = 50;

std::string OwnPlayerId() {
  return Player::Profile().Get()->PlayerId;
}

}  // namespace

// Friend buttons.

Array<FriendButtonType> FriendButtonBase::ButtonsOf(FriendStatus status) {
  switch (status) {
    case FriendStatus::None:
      return {ButtonType::Request};
    case FriendStatus::Sent:
      return {ButtonType::Cancel};
    case FriendStatus::Pending:
      return {ButtonType::Deny, ButtonType::Approve};
    case FriendStatus::Friend:
      return {ButtonType::Club, ButtonType::Release, ButtonType::SetFavorite};
    case FriendStatus::FavoriteFriend:
      return {ButtonType::Club, ButtonType::Release, ButtonType::RemoveFavorite};
  }
  // Reached only by a value outside the cases above; such a relation shows no buttons.
  return {};
}

void FriendButtonBase::UpdateButton(std::int64_t id, FriendStatus status) {
  _userId = id;
  const Array<ButtonType> shown = ButtonsOf(status);
  for (int index = 0; index < _buttons.Count(); ++index) {
    const ButtonTypeClass& entry = _buttons[index];
    // An entry counts only if the search for its type stops at its own index. With Release, Club,
    // Release configured, the third entry finds index 0 and stays hidden whatever the status.
    const bool isFirstOfType = _buttons.FindIndex([&](const auto& each) { return each.Type == entry.Type; }) == index;
    entry.Button->SetActive(isFirstOfType && shown.Contains(entry.Type));
  }
}

Observable<FriendButtonBase::Pressed> FriendButtonBase::OnPressed() const {
  // The stream can outlive this component, so it holds only a weak reference. The user id is read
  // at the press, not when the stream is made: a row that has been given another player reports
  // the new one. Once the component is gone, the id is 0.
  const Weak<const FriendButtonBase> self = this;
  return Merge(_buttons.Select([self](const ButtonTypeClass& entry) {
    const ButtonType type = entry.Type;
    return AddSE(entry.Button->OnClick()).Select([self, type] {
      const auto buttons = self.Lock();
      return Pressed{buttons ? buttons->_userId : 0, type};
    });
  }));
}

// Rows.

void FriendListCell::Awake() {
  _profile->OnLoadUserProfileClick().Subscribe(this, [this] {
    if (Context()->OnLoadUserProfile) Context()->OnLoadUserProfile();
  });
  if (_selectButton) {
    // Subscribed once in Awake, while UpdateData may give the cell another player later, so the id
    // is read at the click.
    AddSE(_selectButton->OnClick()).Subscribe(this, [this] { Context()->OnSelectedAsync(_userId).Forget(); });
  }
}

void FriendListCell::UpdateData(const Entry& data) {
  _profile->SetData(data->Profile);
  _lastLoginAt->SetText(DateTimeHelper::GetLastLoginString(data->Profile->LastLoginAt));
  _userId = data->Profile->Id;
  // The presence of the callback alone selects the mode: with it the row hides its friend buttons
  // and lets the callback prepare the pick button, without it the reverse.
  const bool picks = static_cast<bool>(Context()->UpdateSelectButton);
  _buttonBase->SetActive(!picks);
  if (_selectButton) _selectButton->SetActive(picks);
  if (!picks) {
    _buttonBase->UpdateButton(_userId, data->Status);
  } else {
    Context()->UpdateSelectButton(_selectButton.Get(), data);
  }
  _favoriteFriendIcon->SetActive(data->Status == FriendStatus::FavoriteFriend);
  if (_favoriteImage) _favoriteImage->SetActive(data->IsMusicFavorite);
}

Observable<FriendButtonBase::Pressed> FriendListCell::OnPressed() const { return _buttonBase->OnPressed(); }

void FriendListView::InitializeView(const Ref<FriendListCell>& view) {
  view->OnPressed().Subscribe(this, [this](FriendButtonBase::Pressed pressed) {
    // The handler is looked up at each press, so it may be assigned after the view was set up.
    // Without one, a press yields an empty task.
    return OnRowAction ? OnRowAction(pressed) : Task<>{};
  });
}

// The list.

Task<> FriendListManager::InitializeAsync(Ref<FriendListContext> context, Ref<FriendListOpenContext> sceneContext) {
  // Both contexts are stored before the first wait, since the list, the server request and
  // SelectTab below read them. The buttons are connected last, when the model they use exists.
  _context = std::move(context);
  _sceneContext = std::move(sceneContext);
  _list->Initialize(_context);
  _list->OnRowAction = [this](FriendButtonBase::Pressed pressed) { return RowActionAsync(pressed); };

  const Array<Entry> friends =
      co_await ApiClient::Create<IFriendService>().GetFriendListAsync(_context->TargetMusicId);
  _model = New<FriendListModel>(friends);

  _toggles = _tab->Create<FriendFilterType>();
  // Set without a notice because nothing is bound to the toggles yet; the explicit SelectTab call
  // below does the first drawing.
  if (_sceneContext) _toggles[static_cast<int>(_sceneContext->FilterType)]->SetIsOnWithoutNotify(true);
  _showTab = ScrollToggleExtensions::Bind(_toggles, _list);
  // SelectTab draws nothing itself: it changes the model's setting, and this subscription turns
  // that into a Refresh. It therefore has to come before the first SelectTab, and after _showTab
  // is set, which Refresh calls.
  _model->OnUpdateSetting().Subscribe(this, [this](const Ref<SortFilterSetting>&) { Refresh(); });
  SelectTab(GetOnIndex(_toggles));
  OnSelectChanged(_toggles).Subscribe(this, [this](int index) { SelectTab(index); });

  AddSE(_sortFilterButtonView->OnClickSortDirectionButton()).Subscribe(this, [this] {
    _model->ToggleSortDirection();
  });
  AddSE(_sortFilterButtonView->OnClickSortTypeButton()).Subscribe(this, [this] {
    return ShowPopupAsync<FriendListSortPopup>(Ref<SortFilterModelBase>(_model));
  });
  AddSE(_idSearchButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<FriendIdSearchPopup>(_context->OnSelectedAsync);
  });
}

void FriendListManager::Reopen(Ref<FriendListOpenContext> sceneContext) {
  _sceneContext = std::move(sceneContext);
  // The context is replaced first, so that the SelectTab call set off by this toggle writes to the
  // new one. A context on Pending turns on toggle 2. Needs a context that is not null and toggles
  // already created by InitializeAsync.
  _toggles[static_cast<int>(_sceneContext->FilterType)]->SetIsOn(true);
}

void FriendListManager::SelectTab(int index) {
  // A negative index stands for no tab and falls back to the first, as the index is used below to
  // pick a text and a filter.
  if (index < 0) index = 0;
  const auto type = static_cast<FriendFilterType>(index);
  // The context is shared with whoever opened the scene, which is how the chosen tab outlasts this
  // component.
  if (_sceneContext) _sceneContext->FilterType = type;
  _emptyMessageText->SetText(Format(std::string(GameText::HasNobody), _emptyMessageTexts[index]));
  _model->SelectFilterItem(type);
}

void FriendListManager::Refresh() {
  const Array<Entry> data = _model->CurrentFilteredData();
  const int tab = static_cast<int>(_model->SelectedFilter());
  _showTab(data, tab);
  _emptyMessageText->SetActive(data.IsEmpty());
  _sortFilterButtonView->SetButtonTexts(*_model);
  const auto level = UserExpMaster::GetOrDefault(Player::Profile().Level()->Value);
  // The friends are counted against the limit for the player's level, or 0 if that level has no
  // master entry. The other tabs use the fixed limit, so three sent requests read 3/50.
  const int most = tab == static_cast<int>(FriendFilterType::Friend) ? (level ? level->MaxFriendCount : 0)
                                                                     : RequestListMax;
  _friendCountText->SetText(Format("{0}/{1}", data.Count(), most));
}

Task<> FriendListManager::RowActionAsync(FriendButtonBase::Pressed pressed) {
  const std::optional<FriendStatus> status =
      co_await FriendButtonExecutor::ExecuteButtonAsync(pressed.UserId, pressed.Type);
  // The model has to be updated before the callback below: the presenter's handler counts the
  // pending entries again for its badge, and would otherwise still include the one just answered.
  _model->UpdateStatus(pressed.UserId, status);
  const bool answered = pressed.Type == FriendButtonType::Approve || pressed.Type == FriendButtonType::Deny;
  if (answered && status != FriendStatus::Pending && _context->OnHandledFriendRequest) {
    _context->OnHandledFriendRequest();
  }
}

// The search by player id.

Task<> FriendIdSearchPopup::ShowAsync(std::function<Task<>(std::int64_t)> onSearchTask) {
  SetTitle(GameText::IdSearch);
  _id->SetText("");
  co_await AddCancelButtonAsync();
  const auto search = co_await AddCloseButtonAsync(GameText::Search);
  search->OnClick().Subscribe(this, [this, onSearchTask] {
    // The popup closes with the press; the search goes on without it.
    StartFlowOf(SceneManager::CurrentScene(), [text = _id->GetText(), onSearchTask] {
      // The text and the callback are copied into the flow and SearchAsync is static, so nothing
      // here touches the popup after it has closed.
      return SearchAsync(text, onSearchTask);
    }).Forget();
  });
  _myId->SetText(OwnPlayerId());
  AddSE(_idCopyButton->OnClick()).Subscribe(this, [] {
    Device::SetClipboard(OwnPlayerId());
    ShowMessageAsync(GameText::Copied).Forget();
  });
  co_await Base::ShowAsync();
}

// Both parameters are taken by value, so the coroutine keeps its own copies across its waits.
Task<> FriendIdSearchPopup::SearchAsync(std::string playerId, std::function<Task<>(std::int64_t)> onSearchTask) {
  if (playerId.empty()) co_return;
  if (playerId == OwnPlayerId()) {
    co_return co_await Popup(GameText::Error).ShowOkPopupAsync(GameText::IsOwnPlayerId, GameText::Close);
  }
  // Handling makes an unknown player id come back as a refusal in the result. It is shown to the
  // player and ends the search; the value may be read only after that check.
  const auto found = co_await ApiClient::Create<IFriendService>()
                         .GetUserIdFromPlayerIdAsync.Handling(ApiStatusCode::PlayerDataNotFound)(playerId);
  if (found.IsRefused()) co_return co_await ShowApiErrorAsync(found.Refusal());
  co_await onSearchTask(*found);
}

// The pick.

namespace {

/// A song's gift: friends who have the song already are shown but cannot be picked.
Task<> SelectGiftReceiverAsync(Ref<MusicMaster> music, std::function<Task<>(std::int64_t)> onSelected,
                               std::function<void()> onLoadUserProfile) {
  const auto picker = co_await PopupCreator::CreateAsync<FriendSelectPopup>();
  picker->SetTitle(GameText::GiftReceiverSelect);
  // The popup's manager keeps the context, and the context keeps these callbacks. A strong
  // reference to the popup in them would close a circle and keep it alive, so they lock a weak one
  // and skip hiding if it is gone.
  const Weak<FriendSelectPopup> shown = picker;
  const auto context = New<FriendListContext>(
      [shown, onSelected](std::int64_t userId) {
        // Hiding is started but not awaited, so the caller's action begins without waiting for the
        // popup to finish closing.
        if (const auto popup = shown.Lock()) popup->HideAsync().Forget();
        return onSelected(userId);
      },
      [](const Ref<Button>& button, const Entry& entry) {
        button->SetInteractable(!entry->MusicOwned);
        button->SetText(entry->MusicOwned ? GameText::AlreadyObtained : GameText::Confirm);
      },
      [shown, onLoadUserProfile] {
        if (onLoadUserProfile) onLoadUserProfile();
        if (const auto popup = shown.Lock()) popup->HideAsync().Forget();
      },
      music->Id);
  co_await picker->ShowAsync(context);
}

const Route giftRoute(Routes::GiftReceiverSelect, &SelectGiftReceiverAsync);

}  // namespace

Task<> FriendSelectPopup::ShowAsync(Ref<FriendListContext> context) {
  // Without an open context no tab is preset and SelectTab has nowhere to record the choice. The
  // list is awaited before the popup is shown, so it does not appear empty while loading.
  co_await _manager->InitializeAsync(std::move(context), nullptr);
  co_await AddCloseButtonAsync(GameText::Close);
  co_await Base::ShowAsync();
}

std::string FriendListSortPopup::PopupTitle() const { return GameText::FriendSort; }

}  // namespace Game
