/*
 * Writes a list's sort key, filter state and direction on two buttons and passes their taps on.
 * The view keeps no setting and changes nothing on a tap, so its owner must call `SetButtonTexts`
 * again after each change.
 */
#include "game/ui/sort_filter/sort_filter_button_view.h"

#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/sort_filter/sort_filter_model.h"

namespace Game {

REGISTER(SortFilterButtonView, _filterIcon, _sortTypeButton, _sortDirectionButton, _filterEnableColor,
         _filterDisableColor);

Observable<> SortFilterButtonView::OnClickSortTypeButton() const { return _sortTypeButton->OnClick(); }

Observable<> SortFilterButtonView::OnClickSortDirectionButton() const { return _sortDirectionButton->OnClick(); }

void SortFilterButtonView::SetButtonTexts(std::string sortName, SortDirection direction, bool isFiltered) {
  // One colour marks the filter state on both the sort label and the icon, so the state still
  // shows in a layout without the icon.
  const Color color = isFiltered ? _filterEnableColor : _filterDisableColor;
  _sortTypeButton->SetText(std::move(sortName));
  _sortTypeButton->Label()->SetColor(color);
  if (_filterIcon) _filterIcon->SetColor(color);
  _sortDirectionButton->SetText(direction == SortDirection::Descending ? GameText::DescendingOrder
                                                                       : GameText::AscendingOrder);
}

void SortFilterButtonView::SetButtonTexts(const SortFilterModelBase& model) {
  const auto setting = model.CurrentSetting();
  // The sort type serves as an index, so the model's labels must stand in the order of its
  // numbers: type 2 takes the third label.
  SetButtonTexts(model.SortLabels()[setting->SortType()].DisplayName, setting->SortDirection(), model.IsFilterEnable());
}

}  // namespace Game
