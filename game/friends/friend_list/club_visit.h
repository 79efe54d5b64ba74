#pragma once

#include "game/friends/friend_list/friend_list_views.h"
#include "game/ui/list/selectable_list.h"
#include "shared/services/home_service.h"

namespace Game {

class ProfileView;
class Tab;

/// A visit to another player's club: a random player's, or a friend's picked from the friend list. A plain visit opens
/// their club; a direct one goes straight to their first open medley.
class ClubVisitModel : public RefCounted {
 public:
  /// Ends once the visit has set off, or its notice has been closed.
  Task<> VisitRandomAsync(bool isDirectMedley);
  /// Ends once the pick is shown; the visit follows the pick.
  Task<> VisitFriendAsync(bool isDirectMedley);

 private:
  Task<> LoadSceneAsync(bool isDirectMedley, std::int64_t userId);
  void HidePicker();

  Weak<FriendSelectPopup> _friendPopup;
};

/// Whose club to visit: someone's at random, or a friend's.
class ClubVisitPopup : public ZVNPopupContentBase {
  COMPONENT(ClubVisitPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(bool isDirectMedley);

 private:
  /// Hides this popup first.
  Task<> VisitAsync(Ref<ClubVisitModel> model, bool isDirectMedley, bool isFriend);

  Ref<Button> _randomVisitButton;
  Ref<Button> _friendVisitButton;
};

class LikeListCell : public SelectableListItemViewBase<Ref<Shared::Like>> {
  COMPONENT(LikeListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<Shared::Like>& like) override;
  Observable<> OnClickVisitButton() const;

 private:
  Ref<ProfileView> _profileView;
  Ref<Text> _date;
  Ref<Button> _visitButton;
};

class LikeListView : public SelectableVerticalGridListManager<LikeListCell, Ref<Shared::Like>> {
  COMPONENT(LikeListView, SelectableVerticalGridListManager);

 public:
  Observable<Ref<Shared::Like>> OnClickVisitButton() const { return _onClickVisitButton; }

 private:
  void InitializeView(const Ref<LikeListCell>& view) override;

  Subject<Ref<Shared::Like>> _onClickVisitButton;
};

/// Who liked the player's club and whose clubs the player liked, the newest of each, with a visit to each.
class LikeListPopUp : public ZVNPopupContentBase {
  COMPONENT(LikeListPopUp, ZVNPopupContentBase);

 public:
  /// Ends once the popup is shown and filled.
  Task<> ShowAsync() override;
  /// The likes of a tab, in the server's order: received on the first, sent on the second.
  static Array<Ref<Shared::Like>> OfTab(const Array<Ref<Shared::Like>>& likes, int tab);

 private:
  Ref<LikeListView> _view;
  Ref<Tab> _tab;
  Ref<Text> _totalReceivedLikes;
  Ref<Text> _likeTakeCount;
  Ref<Text> _emptyMessage;
};

}  // namespace Game
