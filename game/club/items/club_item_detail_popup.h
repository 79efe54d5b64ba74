#pragma once

#include "game/club/items/club_item_views.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// One club item at length: its variant, which the player cycles, its favourite mark, the next level's purchase and a
/// demo of it on a stage of its own. Only the player's own record is changed and raised; an item of another club, or
/// a reward's preview, can be looked at and its variants tried.
class ClubItemDetailPopUp : public ZVNPopupContentBase {
  COMPONENT(ClubItemDetailPopUp, ZVNPopupContentBase);

 public:
  /// Ends once the popup is open. `onUpdate` runs after every change to the item. In customise mode the variant that
  /// the player picks is kept by the server.
  Task<> ShowAsync(Ref<ClubItem> item, bool showNextLevelData, ClubItemView::OnUpdate onUpdate, bool isClubCustomize);

 private:
  /// Whether the item is the player's own record, or one that they can buy at its first level.
  bool IsOwnRecord() const;
  bool CanRaise() const;
  Task<> UpdateDataAsync();
  void RenderVariant();
  void RenderFavorite();
  Task<> ToggleVariantAsync();
  Task<> ToggleFavoriteAsync();
  Task<> UpgradeAsync();
  Task<> ShowLiveDemoAsync();
  void NotifyUpdate() const;

  Ref<ClubItemView> _itemView;
  Ref<Button> _specialButton;
  Ref<Button> _specialButtonOn;
  Ref<GameObject> _specialLockedIcon;
  Ref<Text> _specialIconText;
  Ref<Text> _specialButtonOnText;
  Ref<Button> _demoButton;
  Ref<GameObject> _demoCameraBase;
  Ref<Button> _favoriteOnButton;
  Ref<Button> _favoriteOffButton;
  Ref<GameObject> _level;
  Ref<GameObject> _maxLevelWarningText;
  Ref<Text> _category;

  Ref<ClubItem> _item;
  bool _showNextLevelData = false;
  ClubItemView::OnUpdate _onUpdate;
  bool _isClubCustomize = false;
  int _maxEffectIndex = 0;
  Ref<ButtonElement> _upgradeButton;
};

}  // namespace Game
