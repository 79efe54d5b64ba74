/*
 * Holds the controls around the customise lists: spot tabs, item cells, and the popups for sorting
 * and for recommendations. The tabs and the search field only write to the shared model; the
 * presenter that listens to it then calls back to redraw the tabs and the list. The recommendation
 * popup has no model and leaves its caller to read the chosen toggles.
 */
#include "game/club/customise/club_customize_views.h"

#include "game/app/extensions/toggle_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/club/items/club_item_views.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/sort_filter/sort_filter_view.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/helpers/enum_helper.h"

namespace Game {

REGISTER(ClubCustomizeSpotCell, _nameTexts, _button, _activeObject);
REGISTER(ClubCustomizeSpotSelector, _categoryCellBase, _spotCellBase);
REGISTER(ClubCustomizeItemListCell, _itemView, _selectedFrame, _favoriteIcon);
REGISTER(ClubItemHorizontalListView);
REGISTER(ClubItemVerticalListView);
REGISTER(ClubCustomizeRecommendPopUp, _unitToggles, _attributeToggles, _parameterToggles);

/// The panel of the club item lists: their sort keys and the category and favourite filters.
class ClubItemSortFilterView : public SortFilterViewBase<ClubItemFilterType, ClubItemSortType> {
  COMPONENT(ClubItemSortFilterView, SortFilterViewBase);
};

REGISTER(ClubItemSortFilterView);
REGISTER(ClubItemSortFilterPopup, _searchField, _resetSearchButton);

std::string ClubItemSortFilterPopup::PopupTitle() const { return GameText::SortFilter; }

Task<> ClubItemSortFilterPopup::ShowAsync(Ref<ClubCustomizeModel> model) {
  // This only empties the field; the model learns of it through OnSearch, which listens to the
  // same button.
  AddSE(_resetSearchButton->OnClick()).Subscribe(this, [this] { _searchField->SetText({}); });
  SetKeyword(model->SearchKeyword());
  OnSearch().Subscribe(this, [model](const std::string& keyword) { model->Search(keyword); });
  // The panel's default button clears the keyword with the sort and filters.
  model->OnUpdateSetting().Subscribe(this, [this, model] { SetKeyword(model->SearchKeyword()); });
  co_await SortFilterPopup::ShowAsync(Ref<SortFilterModelBase>(model));
}

Observable<std::string> ClubItemSortFilterPopup::OnSearch() const {
  // The reset button yields an empty string without reading the field, so it does not matter
  // whether the field has been emptied yet.
  return _searchField->OnEndEdit().Merge(_resetSearchButton->OnClick().Select([] { return std::string(); }));
}

void ClubItemSortFilterPopup::SetKeyword(const std::string& keyword) { _searchField->SetText(keyword); }

Ref<ClubCustomizeSpotCell> ClubCustomizeSpotCell::Clone(std::string label, std::function<void()> onClick) {
  const auto copy = InstantiateBeside(Ref<ClubCustomizeSpotCell>(this));
  copy->SetActive(true);
  for (const auto& text : copy->_nameTexts) text->SetText(label);
  // Bound to the copy and not to the template, which Initialize destroys after the last clone.
  AddSE(copy->_button->OnClick(), OutgameSE::Select).Subscribe(copy, std::move(onClick));
  return copy;
}

void ClubCustomizeSpotCell::SetSelected(bool isSelected) { _activeObject->SetActive(isSelected); }

void ClubCustomizeSpotSelector::Initialize(Ref<ClubCustomizeModel> model) {
  const auto spots = ClubItemSpotMaster::GetList();
  for (const ClubItemSpotCategory category : EnumHelper::GetValues<ClubItemSpotCategory>()) {
    // A category's tab selects its first spot in list order. With spots A1, A2 and B1, the tabs
    // lead to A1 and B1; a category without spots gets no tab.
    const auto first = spots.FirstOrDefault([category](const auto& spot) { return spot->Catgory == category; });
    if (!first) continue;
    _categoryCells.Add(category, _categoryCellBase->Clone(EnumHelper::GetName(category),
                                                          [model, first] { model->SelectedSpot.SetValue(first); }));
  }
  // The templates are gone after this, so Initialize can run only once.
  _categoryCellBase->DestroyObject();
  for (const auto& spot : spots) {
    _spotCells.Add({spot, _spotCellBase->Clone(spot->Name, [model, spot] { model->SelectedSpot.SetValue(spot); })});
  }
  _spotCellBase->DestroyObject();
}

void ClubCustomizeSpotSelector::UpdateView(const Ref<ClubItemSpotMaster>& spot) {
  for (const auto& [category, cell] : _categoryCells) cell->SetSelected(category == spot->Catgory);
  for (const auto& [row, cell] : _spotCells) {
    // Cells of other categories are hidden, not removed: with A2 selected, A1 and A2 show, B1 does
    // not, and only A2 is marked.
    cell->SetActive(row->Catgory == spot->Catgory);
    cell->SetSelected(row == spot);
  }
}

void ClubCustomizeItemListCell::UpdateData(const Ref<ClubItem>& item) {
  // Judged against the selected spot alone, so an item lying on another spot gets no frame here.
  const bool placed = Context()->SelectedSpotCurrentItemId() == item->Id;
  // The callback may outlive the cell, so it holds a weak reference and also checks that the cell
  // is alive before redrawing it.
  const Weak<ClubCustomizeItemListCell> self(this);
  const auto refresh = [self, item] {
    if (const auto cell = self.Lock(); IsAlive(cell)) cell->UpdateData(item);
  };
  // Not awaited, so the frame and the favourite icon below are set without waiting for the item's
  // view.
  _itemView->SetDataAsync(item, Context(), false, placed, refresh).Forget();
  _selectedFrame->SetActive(placed);
  _favoriteIcon->SetActive(item->IsFavorite);
}

namespace {

int FirstOn(const Array<Ref<Toggle>>& toggles) {
  // Counts from 0: with only the third toggle on, the answer is 2.
  return toggles.FindIndex([](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
}

}  // namespace

Task<> ClubCustomizeRecommendPopUp::ShowAsync() {
  SetTitle(GameText::ClubCustomizeRecommend);
  for (const auto* group : {&_unitToggles, &_attributeToggles, &_parameterToggles}) {
    // Nothing is stored on a change; the three getters below look at the toggles when they are
    // called.
    OnSelectChanged(*group).Subscribe(this, [] {});
  }
  co_await Base::ShowAsync();
}

// The toggle's position in its group is the very number passed on to the recommender, so
// reordering the toggles changes what is asked of it.
int ClubCustomizeRecommendPopUp::PrioritizedUnit() const { return FirstOn(_unitToggles); }
int ClubCustomizeRecommendPopUp::PrioritizedAttribute() const { return FirstOn(_attributeToggles); }
int ClubCustomizeRecommendPopUp::PrioritizedParameter() const { return FirstOn(_parameterToggles); }

}  // namespace Game
