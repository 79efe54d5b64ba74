#pragma once

#include "game/club/customise/club_customize_model.h"
#include "game/prelude.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "game/ui/sort_filter/sort_filter_popup.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/enums/club_enums.h"

namespace Game {

class ClubItemView;

/// A tab of the spot selector: a category of spots, or one spot.
class ClubCustomizeSpotCell : public Component {
  COMPONENT(ClubCustomizeSpotCell, Component);

 public:
  /// A copy beside this one, with that label, whose tap runs the action.
  Ref<ClubCustomizeSpotCell> Clone(std::string label, std::function<void()> onClick);
  void SetSelected(bool isSelected);

 private:
  Array<Ref<Text>> _nameTexts;
  Ref<Button> _button;
  Ref<GameObject> _activeObject;
};

/// The categories of the stage's spots, and the spots of the category chosen.
class ClubCustomizeSpotSelector : public Component {
  COMPONENT(ClubCustomizeSpotSelector, Component);

 public:
  void Initialize(Ref<ClubCustomizeModel> model);
  void UpdateView(const Ref<ClubItemSpotMaster>& spot);

 private:
  Ref<ClubCustomizeSpotCell> _categoryCellBase;
  Ref<ClubCustomizeSpotCell> _spotCellBase;

  Map<ClubItemSpotCategory, Ref<ClubCustomizeSpotCell>> _categoryCells;
  Array<std::pair<Ref<ClubItemSpotMaster>, Ref<ClubCustomizeSpotCell>>> _spotCells;
};

/// One item of the customise list; framed when it is the one on the spot being edited.
class ClubCustomizeItemListCell : public SelectableListItemViewBase<Ref<ClubItem>, Ref<ClubCustomizeModel>> {
  COMPONENT(ClubCustomizeItemListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<ClubItem>& item) override;

 private:
  Ref<ClubItemView> _itemView;
  Ref<GameObject> _selectedFrame;
  Ref<GameObject> _favoriteIcon;
};

/// What the customise scenes fill, whichever way their list scrolls.
using ClubItemListManager = ListManager<ClubCustomizeItemListCell, Ref<ClubItem>, Ref<ClubCustomizeModel>>;

class ClubItemHorizontalListView
    : public SelectableHorizontalGridListManager<ClubCustomizeItemListCell, Ref<ClubItem>, Ref<ClubCustomizeModel>> {
  COMPONENT(ClubItemHorizontalListView, SelectableHorizontalGridListManager);
};

class ClubItemVerticalListView
    : public SelectableVerticalGridListManager<ClubCustomizeItemListCell, Ref<ClubItem>, Ref<ClubCustomizeModel>> {
  COMPONENT(ClubItemVerticalListView, SelectableVerticalGridListManager);
};

/// Asks which unit, attribute and parameter the recommended items should favour.
class ClubCustomizeRecommendPopUp : public ZVNPopupContentBase {
  COMPONENT(ClubCustomizeRecommendPopUp, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;
  /// The position of the toggle on in each group, -1 for none; the first toggles stand for no preference.
  int PrioritizedUnit() const;
  int PrioritizedAttribute() const;
  int PrioritizedParameter() const;

 private:
  Array<Ref<Toggle>> _unitToggles;
  Array<Ref<Toggle>> _attributeToggles;
  Array<Ref<Toggle>> _parameterToggles;
};

class InputField;

/// Sorts and filters the club item lists, and narrows them to a keyword of an item's name, description or search
/// words.
class ClubItemSortFilterPopup : public SortFilterPopup {
  COMPONENT(ClubItemSortFilterPopup, SortFilterPopup);

 public:
  /// Shows the model's setting and keyword; each keyword searched for goes to the model.
  Task<> ShowAsync(Ref<ClubCustomizeModel> model);
  /// Each keyword as the player ends an edit of the field, and the empty one for each tap on its clear button.
  Observable<std::string> OnSearch() const;
  /// Into the field, without searching.
  void SetKeyword(const std::string& keyword);

 private:
  std::string PopupTitle() const override;

  Ref<InputField> _searchField;
  Ref<Button> _resetSearchButton;
};

}  // namespace Game
