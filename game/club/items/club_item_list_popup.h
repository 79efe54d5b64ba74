#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/club_enums.h"
#include "shared/objects/club.h"

namespace Game {

class ClubItemView;
class Tab;

/// One spot of a club and the item on it.
class ClubItemListPopUpItemCell : public Component {
  COMPONENT(ClubItemListPopUpItemCell, Component);

 public:
  /// Called on the template: a copy beside it shows the spot's name and the item, and the task ends once its icon is
  /// bound.
  Task<> CloneInstanceAsync(int spotId, Ref<ClubItem> item);

 private:
  Task<> Fill(Ref<ClubItem> item);

  Ref<ClubItemView> _itemView;
  Ref<Text> _spotName;
};

/// What the items of one target add up to.
class ClubItemListPopUpEffectCell : public Component {
  COMPONENT(ClubItemListPopUpEffectCell, Component);

 public:
  /// In percent.
  void SetData(float effectValue);
  void SetData(int characterId, float effectValue);
  void SetTargetName(std::string name);

 private:
  Ref<Text> _effectText;
  OptionalRef<Image> _characterIcon;
  OptionalRef<Text> _characterName;
  OptionalRef<Text> _targetName;
};

/// The items of a club, spot by spot, and on a second tab the parameter bonuses that they add up to, by what they
/// raise. The caller creates it, titles it and adds its close button; it may be a visited club's.
class ClubItemListPopUp : public ZVNPopupContentBase {
  COMPONENT(ClubItemListPopUp, ZVNPopupContentBase);

 public:
  /// The rows of one kind of target on the effects tab.
  struct EffectCells {
    /// Without one, the kind shows no rows.
    OptionalRef<GameObject> Label;
    /// By target id; for characters, the one row that is copied for each.
    Array<Ref<ClubItemListPopUpEffectCell>> Cells;
    GROUP_FIELDS(EffectCells, Label, Cells);
  };

  /// The player's own items of the deck's spots.
  Task<> ShowAsync(Ref<ClubDeck> deck);
  /// By spot id. Ends once the popup has opened.
  Task<> ShowAsync(Map<int, Ref<ClubItem>> items);
  /// Tells that the live picks the club effect by itself.
  void SetAttention();
  /// A primary "強化" that closes the popup for the upgrade scene.
  Task<> AddUpgradeButtonAsync();

 private:
  /// Whether a row showed it.
  bool ShowEffect(ClubItemTargetType type, int targetId, float sum);

  Ref<Tab> _tab;
  Array<Ref<GameObject>> _tabContents;
  Ref<ClubItemListPopUpItemCell> _itemBase;
  Ref<Text> _itemTabInformation;
  Ref<Text> _effectTabInformation;
  /// By target type.
  Array<EffectCells> _effectCells;
  Ref<GameObject> _charaParamUpContainer;
  Ref<GameObject> _itemEmptyMessage;
  Ref<GameObject> _effectEmptyMesssage;
};

}  // namespace Game
