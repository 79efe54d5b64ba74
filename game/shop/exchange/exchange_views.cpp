/*
 * Draws the cells of the exchange scenes: offers, shop buttons with their vote gauge, and polling
 * candidates. Data comes in through the UpdateData methods, which set each state anew because a
 * cell may have shown something else before. Taps travel the other way, from a cell's button
 * through the list's observable to the scene. The candidate list fills itself asynchronously, as
 * its grid takes the cell size from a loaded picture, and a running number decides which fill may
 * finish.
 */
#include "game/shop/exchange/exchange_views.h"

#include "engine/render/texture.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/shop/exchange/exchange_item_model.h"
#include "game/shop/exchange/exchange_popups.h"
#include "game/ui/stock/exchange_item_required_view.h"
#include "game/ui/stock/stock_amount_views.h"
#include "pumice/extensions/string_extensions.h"

namespace Game {

REGISTER(ExchangeItemView, _subView, _remainingNum, _resetDate, _requiredStocks, _soldOutBadge, _recommendedBadge,
         _buttonText, _cover);
REGISTER(ExchangeItemListView);
REGISTER(ExchangeShopButtonCellGaugeList);
REGISTER(ExchangeShopButtonCell, _bannerImage, _requiredStockView, _deadlineDate, _paramGaugeList);
REGISTER(ExchangeShopButtonView);
REGISTER(PollingPlaceCandidateView, CellMergin, _button, _image, _votes);
REGISTER(PollingPlaceCandidateListView, _scrollRect, _gridListLayout, _emptyMessage);

void ExchangeItemView::UpdateData(const Ref<ExchangeItemModel>& model) {
  const auto& master = model->Master;
  const bool secret = master->Exchange()->IsSecret;
  _subView->UpdateData(master);

  const int remaining = model->RemainingCount();
  const bool soldOut = remaining < 1;
  // A secret shop gives no number away. Elsewhere an offer with an ExchangeCount of 0 shows none
  // either, unless it counts as sold out.
  SetActiveFromParent(_remainingNum, !secret && (soldOut || master->ExchangeCount > 0));
  _remainingNum->SetText(GameText::RemainingTimes.Format(soldOut ? 0 : remaining));
  _remainingNum->SetColor(soldOut ? Color::Red : Color::White);
  _soldOutBadge->SetActive(soldOut);

  const std::string reset = DateTimeHelper::GetResetItemDetailString(master->ResetType, master->ResetValue);
  _resetDate->SetText(reset);
  SetActiveFromParent(_resetDate, !reset.empty());

  // All rows are hidden first so that a reused cell keeps no cost of its last offer. With three
  // rows and two costs the third stays hidden; costs beyond the last row are not drawn.
  for (const auto& row : _requiredStocks) row->SetActive(false);
  const auto costs = master->GetRequiredStocks();
  for (int index = 0; index < std::min(costs.Count(), _requiredStocks.Count()); ++index) {
    _requiredStocks[index]->Render(costs[index].StockId, costs[index].Amount);
  }

  _recommendedBadge->SetActive(master->Recommend);
  const bool locked = model->GetConditionCard() != nullptr;
  _cover->SetActive(locked);
  _buttonText->SetText(locked ? GameText::UnlockCondition : GameText::Exchange);
  // A locked offer still answers a tap, with the way to unlock it.
  _button->SetInteractable(locked || (!soldOut && model->CanExchange()));
}

// Turns votes into adjoining segments across the full width. Votes 30, 50, 20 give the spans 0 to
// 0.3, 0.3 to 0.8 and 0.8 to 1. Without votes the gauge stays empty, which also avoids dividing by
// zero.
void ExchangeShopButtonCellGaugeList::SetData(const Ref<ExchangeMaster>& shop, const Array<int>& voteCounts) {
  Clear();
  const int total = voteCounts.Sum();
  if (total <= 0) return;
  float running = 0;
  for (int index = 0; index < voteCounts.Count(); ++index) {
    const Ref<Image> segment = GetCell();
    const float from = Clamp01(running / static_cast<float>(total));
    // Summing the votes and not the widths makes each segment start exactly where the one before
    // it ended, with no gap from rounding.
    running += static_cast<float>(voteCounts[index]);
    const float to = Clamp01(running / static_cast<float>(total));
    // The anchors are fractions of the parent, and with zero offsets the segment follows the
    // parent's size.
    segment->GetRectTransform()->SetAnchors({from, 0}, {to, 1});
    segment->GetRectTransform()->SetOffsets({0, 0}, {0, 0});
    // There may be more candidates than colour codes, hence the bounds check; a code that cannot
    // be parsed gives gray.
    const auto code = index < shop->GaugeColorCodes.Count() ? std::string(shop->GaugeColorCodes[index]) : "";
    segment->SetColor(ParseHtmlColor(code).value_or(Color::Gray));
    segment->SetActive(true);
  }
}

void ExchangeShopButtonCell::UpdateData(const ExchangeShopButtonData& data) {
  const auto& [shop, voteCounts] = data;
  BindAsync(shop->GetBannerImagePath(), _bannerImage).Forget();
  const auto stocks = shop->GetRequiredStocks();
  _requiredStockView->Render(stocks, stocks.Count() < 3);

  const DateTime end = shop->EndDate();
  const bool ends = DateTimeHelper::NeedsRemainString(end);
  SetActiveFromParent(_deadlineDate, ends);
  _deadlineDate->SetText(SetColor(GameText::ExchangeDeadline.Format(end.ToString("MM/dd HH:mm")), ColorPreset::ParameterUp));

  // The gauge list is optional, so a cell without one is finished here.
  if (!_paramGaugeList) return;
  const bool showsGauge = shop->IsPollingPlace && shop->ShowPollingGauge;
  SetActiveFromParent(_paramGaugeList, showsGauge);
  // Cleared even when the gauge is hidden, so no segments of an earlier shop remain.
  _paramGaugeList->Clear();
  if (showsGauge) _paramGaugeList->SetData(shop, voteCounts);
}

void PollingPlaceCandidateView::UpdateData(const Ref<ExchangeItemModel>& data) {
  // Set before ShowPictureAsync, which reads it. OnSelected also reads it at the moment of the
  // tap, so a refilled cell reports its present candidate.
  _data = data;
  _button->SetInteractable(data->CanExchange());
  ShowPictureAsync().Forget();
  SetInt(_votes, data->ExchangedCount);
}

Task<> PollingPlaceCandidateView::ShowPictureAsync() {
  co_await BindAsync(_data->Master->GetPollingPlaceCandidateImage(), _image);
  // The native size is that of the texture, so this has to wait for the picture.
  _image->SetNativeSize();
}

Observable<Ref<ExchangeItemModel>> PollingPlaceCandidateView::OnSelected() const {
  return _button->OnClick().Select([this] { return _data; });
}

// The base cell serves as the pattern and stays hidden; cells taken from GetCell are switched on
// one by one.
void PollingPlaceCandidateListView::Initialize() { _cellBase->SetActive(false); }

void PollingPlaceCandidateListView::InitializeCell(const Ref<PollingPlaceCandidateView>& cell) {
  AddSE(cell->OnSelected()).Subscribe(this, [this](const Ref<ExchangeItemModel>& model) { _onSelected.OnNext(model); });
}

Task<> PollingPlaceCandidateListView::SetListAsync(Array<Ref<ExchangeItemModel>> data) {
  // If fill 1 is still waiting when fill 2 starts, _fill becomes 2 and fill 1 stops on waking. An
  // empty list raises the number too, so it also cancels a fill under way.
  const int fill = ++_fill;
  Clear();
  _emptyMessage->SetActive(data.IsEmpty());
  _dataList = data;
  if (data.IsEmpty()) co_return;
  // Settled lets a failed load come back as a result instead of ending the fill; the grid then
  // keeps its cell size and the candidates still appear.
  const auto picture = co_await data.First()->Master->GetPollingPlaceCandidateImage().Settled();
  // A later fill has the grid now; the newest one's candidates alone are shown.
  if (fill != _fill) co_return;
  if (picture.IsSucceeded() && picture.Result()) {
    const auto& texture = picture.Result();
    // The first picture sets the size for all cells: 200 by 300 with a margin of 10 by 20 gives
    // 210 by 320.
    const Vector2 margin = _cellBase->CellMergin;
    _gridListLayout->SetCellSize({static_cast<float>(texture->Width()) + margin.x,
                                  static_cast<float>(texture->Height()) + margin.y});
  }
  for (const auto& model : data) {
    const auto cell = GetCell();
    cell->SetActive(true);
    cell->UpdateData(model);
  }
}

// Redraws the last list at once, without loading a picture for the cell size again.
void PollingPlaceCandidateListView::UpdateViews() {
  Clear();
  for (const auto& model : _dataList) {
    const auto cell = GetCell();
    cell->SetActive(true);
    cell->UpdateData(model);
  }
}

}  // namespace Game
