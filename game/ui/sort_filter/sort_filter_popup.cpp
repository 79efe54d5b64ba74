/*
 * Fills a titled popup with the panel of a model, which `Edit` connects before the popup is shown;
 * the card version changes the title through `PopupTitle`.
 */
#include "game/ui/sort_filter/sort_filter_popup.h"

#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/sort_filter/sort_filter_view.h"

namespace Game {

REGISTER(SortFilterPopup, _viewBase);
REGISTER(CardSortFilterPopUp);

Task<> SortFilterPopup::ShowAsync(Ref<SortFilterModelBase> model) {
  SetTitle(PopupTitle());
  _viewBase->Edit(model);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

std::string SortFilterPopup::PopupTitle() const { return GameText::SortFilter; }

std::string CardSortFilterPopUp::PopupTitle() const { return GameText::MemberSortFilter; }

}  // namespace Game
