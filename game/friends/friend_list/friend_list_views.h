#pragma once

#include <functional>
#include <optional>

#include "game/friends/friend_list/friend_button_executor.h"
#include "game/friends/friend_list/friend_list_model.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "game/ui/sort_filter/sort_filter_popup.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Game {

class InputField;
class ProfileView;
class SortFilterButtonView;
class Tab;

/// How a screen uses the friend list: what choosing a player does, and what it is told.
struct FriendListContext : RefCounted {
  using Entry = Ref<Shared::FriendProfile>;

  FriendListContext(std::function<Task<>(std::int64_t)> onSelectedAsync,
                    std::function<void(const Ref<Button>&, const Entry&)> updateSelectButton = {},
                    std::function<void()> onLoadUserProfile = {}, int targetMusicId = 0,
                    std::function<void()> onHandledFriendRequest = {})
      : OnSelectedAsync(std::move(onSelectedAsync)),
        UpdateSelectButton(std::move(updateSelectButton)),
        OnLoadUserProfile(std::move(onLoadUserProfile)),
        TargetMusicId(targetMusicId),
        OnHandledFriendRequest(std::move(onHandledFriendRequest)) {}

  /// A row's pick button and a player found by id.
  const std::function<Task<>(std::int64_t)> OnSelectedAsync;
  /// When set, rows offer a pick button, which this prepares, in place of the friend buttons.
  const std::function<void(const Ref<Button>&, const Entry&)> UpdateSelectButton;
  const std::function<void()> OnLoadUserProfile;
  /// The song the list is asked for, or 0.
  int TargetMusicId = 0;
  /// After the player approved or declined a request.
  const std::function<void()> OnHandledFriendRequest;
};

/// The friend buttons of one place, of which those that the relation allows are shown.
class FriendButtonBase : public Component {
  COMPONENT(FriendButtonBase, Component);

 public:
  using ButtonType = FriendButtonType;
  struct Pressed {
    std::int64_t UserId = 0;
    ButtonType Type{};
  };
  /// One button that the place offers, and what it does.
  struct ButtonTypeClass {
    Ref<::Engine::Button> Button;
    ButtonType Type{};
    GROUP_FIELDS(ButtonTypeClass, Button, Type);
  };
  /// The buttons that a relation offers, in the order shown.
  static Array<ButtonType> ButtonsOf(FriendStatus status);

  void UpdateButton(std::int64_t id, FriendStatus status);
  /// Each read makes a new stream of the presses of every configured button.
  Observable<Pressed> OnPressed() const;

 private:
  /// Set in the layout of the place, one for each action that it offers. Of two with the same action, only the first
  /// is ever shown.
  Array<ButtonTypeClass> _buttons;
  std::int64_t _userId = 0;
};

/// One related player: their profile, their last visit, and the friend buttons or the pick button.
class FriendListCell : public ListItemViewBase<Ref<Shared::FriendProfile>, Ref<FriendListContext>> {
  COMPONENT(FriendListCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<Shared::FriendProfile>& data) override;
  Observable<FriendButtonBase::Pressed> OnPressed() const;

 private:
  void Awake() override;

  Ref<ProfileView> _profile;
  Ref<Text> _lastLoginAt;
  Ref<FriendButtonBase> _buttonBase;
  OptionalRef<Button> _selectButton;
  OptionalRef<GameObject> _favoriteImage;
  Ref<GameObject> _favoriteFriendIcon;
  std::int64_t _userId = 0;
};

class FriendListView : public VerticalGridListManager<FriendListCell, Ref<Shared::FriendProfile>,
                                                      Ref<FriendListContext>> {
  COMPONENT(FriendListView, VerticalGridListManager);

 public:
  std::function<Task<>(FriendButtonBase::Pressed)> OnRowAction;

 private:
  void InitializeView(const Ref<FriendListCell>& view) override;
};

/// Where a friend list scene opens, and the tab it was left on.
struct FriendListOpenContext : RefCounted {
  FriendFilterType FilterType = FriendFilterType::Friend;
};

/// The friend list with its tabs, its sort and the search by player id; one screen's worth.
class FriendListManager : public Component {
  COMPONENT(FriendListManager, Component);

 public:
  /// Fetches the list and shows the open context's tab, or the first; ends once it is shown.
  Task<> InitializeAsync(Ref<FriendListContext> context, Ref<FriendListOpenContext> sceneContext);
  /// Turns to the context's tab and from then on keeps the tab chosen in it.
  void Reopen(Ref<FriendListOpenContext> sceneContext);
  int PendingFriends() const { return _model ? _model->PendingFriends() : 0; }

 private:
  void SelectTab(int index);
  void Refresh();
  Task<> RowActionAsync(FriendButtonBase::Pressed pressed);

  Ref<Tab> _tab;
  Ref<SortFilterButtonView> _sortFilterButtonView;
  Ref<Button> _idSearchButton;
  Ref<Text> _friendCountText;
  Ref<Text> _emptyMessageText;
  Ref<FriendListView> _list;

  /// Who an empty tab says is missing, by tab.
  const Array<std::string> _emptyMessageTexts = {GameText::Friend, GameText::UsersBeingRequested,
                                                 GameText::UsersPendingApproval};
  Ref<FriendListContext> _context;
  Ref<FriendListOpenContext> _sceneContext;
  Ref<FriendListModel> _model;
  Array<Ref<Toggle>> _toggles;
  std::function<void(Array<Ref<Shared::FriendProfile>>, int)> _showTab;
};

/// Finds a player by the id that they show, and then does what the list's screen does with a choice.
class FriendIdSearchPopup : public ZVNPopupContentBase {
  COMPONENT(FriendIdSearchPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  /// Ends once shown.
  Task<> ShowAsync(std::function<Task<>(std::int64_t)> onSearchTask);
  /// What the search does with the text: nothing when empty, a refusal for the player's own id.
  static Task<> SearchAsync(std::string playerId, std::function<Task<>(std::int64_t)> onSearchTask);

 private:
  Ref<InputField> _id;
  Ref<Button> _idCopyButton;
  Ref<Text> _myId;
};

/// The friend list in a popup, through which another screen lets the player choose a player.
class FriendSelectPopup : public ZVNPopupContentBase {
  COMPONENT(FriendSelectPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  /// Shown once the list is there, always on its first tab.
  Task<> ShowAsync(Ref<FriendListContext> context);

 private:
  Ref<FriendListManager> _manager;
};

class FriendListSortPopup : public SortFilterPopup {
  COMPONENT(FriendListSortPopup, SortFilterPopup);

  std::string PopupTitle() const override;
};

}  // namespace Game
