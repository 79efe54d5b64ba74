/*
 * Draws the pack list, the sounds inside a pack and the purchase area. Selection in the pack list
 * is a flag on the models, whereas the content list remembers the selected sound and compares each
 * cell with it. Both let a cell that is given other data show the right state. Limits arrive as
 * optionals, and an empty one hides its text.
 */
#include "game/settings/live_se/live_se_pack_views.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/settings/live_se/live_se_button.h"
#include "game/settings/live_se/live_se_pack_detail_popup.h"
#include "game/ui/stock/exchange_item_required_view.h"
#include "game/ui/widgets/hold_button.h"

namespace Game {

namespace {

/// How much larger a cell is in one column than in two.
constexpr float OneColumnScale = 1.6f;

void ShowTimeLeft(const Ref<Text>& text, std::optional<DateTime> limit) {
  SetActiveFromParent(text, limit.has_value());
  if (limit) text->SetText(DateTimeHelper::GetRemainString(*limit));
}

}  // namespace

REGISTER(LiveSEPackCell, _jacketImage, _select, _notOwned, _newIcon, _purchaseLimitText, _availableLimitText);
REGISTER(LiveSEPackListView, _changeColumnCountButton, _columnCountIcons);
REGISTER(LiveSEPackContentCell, _seButton, _select);
REGISTER(LiveSEPackContentView);
REGISTER(LiveSEPurchaseView, _jacketImage, _purchaseButton, _packNameText, _summaryText, _limitText, _requireStockView);

// Gives the end as a date and time, where the list cells show the time remaining.
void ShowPackLimit(const Ref<Text>& text, std::optional<DateTime> limit) {
  SetActiveFromParent(text, limit.has_value());
  if (limit) text->SetText(Format(GameText::EndAt.ToString(), DateTimeHelper::ToStringJP(*limit, "MM/dd HH:mm")));
}

void LiveSEPackCell::Start() {
  // The handler is attached once but reads the model when the hold happens, so it opens the pack
  // the cell shows at that time.
  AddSE(GetComponent<HoldButton>()->OnHold()).Subscribe(this, [this] {
    return ShowPopupAsync<LiveSEPackDetailPopup>(_model);
  });
}

void LiveSEPackCell::UpdateData(const Ref<LiveSEPackModel>& model) {
  // The picture is loaded again only for a different pack. The flags and limits below are always
  // redrawn, since they can change on the same model.
  if (std::exchange(_model, model) != model) BindAsync(model->Master->GetTextureAsync(), _jacketImage).Forget();
  _select->SetActive(model->IsSelected);
  _newIcon->SetActive(model->IsNew);
  _notOwned->SetActive(!model->IsOwned);
  ShowTimeLeft(_availableLimitText, model->AvailableLimit());
  ShowTimeLeft(_purchaseLimitText, model->PurchaseLimit());
}

void LiveSEPackListView::Initialize(const Ref<LiveSEPackSaveData>& saveData) {
  // A stored 1 is restored with one toggle. Both 2 and the unset 0 leave the layout as it is.
  if (saveData->PackListColumnCount == 1) ChangeColumnCount();
  AddSE(_changeColumnCountButton->OnClick()).Subscribe(this, [this, saveData] {
    ChangeColumnCount();
    saveData->PackListColumnCount = _columnCount;
    saveData->Save();
  });
}

void LiveSEPackListView::ChangeColumnCount() {
  _columnCount = _columnCount == 1 ? 2 : 1;
  // The size is scaled from its current value, so the two factors must cancel out: a width of 100
  // becomes 160 and then 100 again.
  _listItem->SetSize(_listItem->Size() * (_columnCount == 1 ? OneColumnScale : 1 / OneColumnScale));
  for (int count = 1; const auto& icon : _columnCountIcons) icon->SetActive(count++ == _columnCount);
  // Sets the same data again so that the list is laid out with the new size and count.
  SetList(_dataList);
}

// At most one pack stays selected, and null clears them all. This changes the models but does not
// redraw the cells.
void LiveSEPackListView::Select(const Ref<LiveSEPackModel>& pack) {
  for (const auto& listed : _dataList) listed->IsSelected = listed == pack;
}

void LiveSEPackContentCell::UpdateData(const Ref<LiveSEMaster>& sound) { _seButton->SetData(sound); }

void LiveSEPackContentView::Select(Ref<LiveSEMaster> sound) {
  _selected = std::move(sound);
  // Updates the cells that exist now; UpdateData does the same for a cell when it receives new
  // data.
  for (const auto& view : Views()) view->Select(DataOf(*view) == _selected);
}

void LiveSEPackContentView::UpdateData(const Ref<LiveSEPackContentCell>& view, int dataId) {
  Base::UpdateData(view, dataId);
  view->Select(_dataList[dataId] == _selected);
}

void LiveSEPurchaseView::SetData(Ref<LiveSEPackModel> model) {
  _model = model;
  BindAsync(model->Master->GetTextureAsync(), _jacketImage).Forget();
  _packNameText->SetText(model->Master->Name);
  _summaryText->SetText(model->Master->Summary);
  ShowPackLimit(_limitText, model->PurchaseLimit());
  _purchaseButton->SetActive(model->CanPurchase(false));
  // Past this point the sale is known to exist, because CanPurchase is false without one. The
  // stock is not checked here, so a player who cannot pay still sees the button and the price.
  if (!model->CanPurchase(false)) return;

  const auto sale = model->Master->PurchaseMaster();
  _requireStockView->Render(sale->RequiredStockId, sale->RequiredAmount);
  // The button's visibility follows the sale, but whether it reacts follows the pack's own term.
  _purchaseButton->SetInteractable(model->Master->IsValidTerm());
}

Observable<Ref<LiveSEPackModel>> LiveSEPurchaseView::OnPurchase() const {
  // Delivers the model set most recently at the time of the click.
  return AddSE(_purchaseButton->OnClick()).Select([this] { return _model; });
}

}  // namespace Game
