/*
 * Shows a selection as a list of steppers and keeps the two in step. A step writes `UsingNum`, the
 * selection's watcher recalculates, and its notification brings limits and counts back through
 * `UpdateView`, whose own changes are filtered out so that the circle ends there. The gauge stands
 * apart and draws whatever counts it is given.
 */
#include "game/ui/stock/use_item_views.h"

#include "game/app/extensions/text_extensions.h"
#include "game/masters/items/stock_master.h"
#include "game/ui/stock/stock_icon.h"
#include "game/ui/stock/use_item_select_model.h"
#include "game/ui/widgets/gauge.h"
#include "game/ui/widgets/not_found_message.h"
#include "pumice/ui/spinner.h"

namespace Game {

REGISTER(UseItemView, _icon, _itemName, _spinner, _emphasisImage);
REGISTER(UseItemSelectView, _notFoundMessage);
REGISTER(UsingNumberGauge, _number, _gauge);

void UseItemView::Initialize(const UseItemModel& model) {
  _icon->SetNumText(model.OwnedNum);
  _icon->SetIconAsync(model.Master->Id).Forget();
  _itemName->SetText(model.Master->Name);
  // Cells are reused, so the frame of an earlier item must go. `ShowEmphasisFrame` therefore has
  // to come after this.
  _emphasisImage->SetActive(false);
}

void UseItemView::UpdateView(const UseItemModel& model) {
  // A lower maximum moves the stepper too, which must not be taken for the player's choice.
  _isUpdating = true;
  // The limit goes in first, so that the count is set against the new one.
  _spinner->SetMax(static_cast<float>(model.MaxUsableNum()));
  _spinner->SetValue(static_cast<float>(model.UsingNum));
  _isUpdating = false;
  _icon->SetNumText(model.OwnedNum);
}

Observable<int> UseItemView::OnValueChanged() const {
  // The first value after subscribing is dropped, and so are those reported while `UpdateView`
  // runs. Rounding keeps a float just under 3 from being cut to 2.
  return _spinner->OnValueChanged().Skip(1).Where([this] { return !_isUpdating; }).Select([](float value) {
    return RoundToInt(value);
  });
}

void UseItemSelectView::Show(Ref<UseItemSelectModel> selection) {
  // The old subscriptions end before the cells are reused; otherwise a cell showing a new item
  // would still write to the old one.
  _wiring.clear();
  Clear();
  _selection = std::move(selection);
  for (const auto& item : _selection->ItemModels()) {
    const auto view = CreateUseItemView();
    view->Initialize(*item);
    if (item->IsFavored()) view->ShowEmphasisFrame();
    _wiring.push_back(view->OnValueChanged().Subscribe([item](int count) { item->UsingNum = count; }));
    // Subscribing delivers the current value at once, so each view gets its first `UpdateView`
    // here. A new selection has limits of 0 until its first calculation.
    _wiring.push_back(_selection->OnRecalculated().Subscribe([view, item] { view->UpdateView(*item); }));
  }
  _notFoundMessage->SetActive(_selection->ItemModels().IsEmpty());
}

Ref<UseItemView> UseItemSelectView::CreateUseItemView() {
  const auto view = GetCell();
  view->SetActive(true);
  return view;
}

void UseItemSelectView::ShowNotFoundMessage() { _notFoundMessage->SetActive(true); }

void UseItemSelectView::SetNotFoundMessage(std::string message) {
  _notFoundMessage->SetActive(!message.empty());
  if (!message.empty()) _notFoundMessage->SetMessage(std::move(message));
}

float UsingNumberGauge::FillAmount() const { return _gauge->FillAmount(); }
void UsingNumberGauge::SetFillAmount(float share) { _gauge->SetFillAmount(share); }

// With 3 used of 10 the number is "3/10", or 7 without progress. A divisor of 2 makes that "3.50",
// and one below 1 gives "0.00" instead of dividing.
void UsingNumberGauge::SetData(int usingNum, int neededNum, bool showProgress, int divisor) {
  _gauge->SetFillAmount(usingNum, neededNum);
  const int missing = neededNum - usingNum;
  if (showProgress) {
    _number->SetText(Format("{0}/{1}", usingNum, neededNum));
  } else if (divisor == 1) {
    SetInt(_number, missing);
  } else {
    _number->SetText(Format("{0:0.00}", divisor < 1 ? 0 : static_cast<float>(missing) / static_cast<float>(divisor)));
  }
}

}  // namespace Game
