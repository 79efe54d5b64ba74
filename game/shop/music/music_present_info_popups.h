#pragma once

#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/user_profile.h"

namespace Game {

class MusicPurchaseBonusButton;

/// A song that has arrived, with its credits and the logo of its unit or else of the game.
class MusicPresentInfoCell : public SelectableListItemViewBase<int> {
  COMPONENT(MusicPresentInfoCell, SelectableListItemViewBase);

 public:
  void UpdateData(const int& musicId) override;

 private:
  Ref<RawImage> _musicJacket;
  Ref<LoopText> _musicName, _unitName, _authorsWords, _authorsMusic, _authorsArrange;
  Ref<UnitLogo> _unitLogo;
  Ref<GameObject> _productLogo;
};

/// The list of those.
class MusicsPresentInfoListView : public SelectableVerticalGridListManager<MusicPresentInfoCell, int> {
  COMPONENT(MusicsPresentInfoListView, SelectableVerticalGridListManager);
};

/// Tells of one song that has arrived, from a player or from the game.
class MusicPresentInfoPopup : public ZVNPopupContentBase {
  COMPONENT(MusicPresentInfoPopup, ZVNPopupContentBase);

 public:
  /// Whether the player has left for the sender's profile.
  Task<bool> ShowAsync(int musicId, Ref<UserProfile> profile, int stampId);

 private:
  void ShowPlayer(const Ref<UserProfile>& profile, int stampId);

  Ref<RawImage> _musicJacket;
  Ref<LoopText> _musicName, _unitName;
  Ref<Text> _authors;
  Ref<MusicPurchaseBonusButton> _purchaseBonusButton;
  Ref<ProfileView> _profileView;
  Ref<RawImage> _stampImage;
  Ref<Button> _stampButton;
  Ref<GameObject> _official;
  Ref<LoopText> _unitNameOfficial;
  Ref<UnitLogo> _unitLogo;
  Ref<GameObject> _productLogo;
};

/// Tells of several songs from the game at once.
class MusicsPresentInfoPopup : public ZVNPopupContentBase {
  COMPONENT(MusicsPresentInfoPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup has closed.
  Task<> ShowAsync(Array<int> musicIds);

 private:
  Ref<MusicsPresentInfoListView> _listView;
};

}  // namespace Game
