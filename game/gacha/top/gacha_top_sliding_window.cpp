/*
 * Fills the sliding window for the selected gacha and decides whether it is seen at all. An update
 * stores the gacha and its status first, then renders the festival banner, the gauges and the
 * roulettes, and last measures the window and opens it. The confirm button's handler reads that
 * stored pair, so it has nothing to show until an update has run. An update can be overtaken while
 * it waits, so it checks its token again before touching the views further.
 */
#include "game/gacha/top/gacha_top_sliding_window.h"

#include "engine/render/image.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/result/gacha_roulettes.h"
#include "game/gacha/top/gacha_bonus.h"
#include "game/masters/gacha/gacha_master.h"

namespace Game {

REGISTER(GachaTopSlidingWindow, _fesRouletteConfirmButton, _fesRouletteGachaBanner, _gachaGauges, _rouletteView,
         _fesGachaPanel);

namespace {

/// Where the handle sits above the window's lower edge, beyond the window's own height.
constexpr float HandleClearance = 38;

// The map itself may be absent from the status, which counts as 0, as a gacha without an entry
// does.
int CountOf(const Map<int, int>& counts, int gachaId) {
  return counts.IsAbsent() ? 0 : counts.GetValueOrDefault(gachaId);
}

}  // namespace

void GachaTopSlidingWindow::Start() {
  AddSE(OnPushOpenButton()).Subscribe(this, [this] { Toggle(); });
  AddSE(_fesRouletteConfirmButton->OnClick()).Subscribe(this, [this] { return ShowFesRouletteAsync(); });
}

Task<> GachaTopSlidingWindow::ShowFesRouletteAsync() {
  if (!std::exchange(_isFesRoulettePrepared, true)) {
    co_await _fesGachaPanel->InitializeAsync();
    _fesGachaPanel->InitializeConfirmation();
  }
  // Gacha and count are read only after any preparation, so they are those of the latest update.
  _fesGachaPanel->ShowConfirmation(_master, CountOf(_status->FesGachaGaugeAmounts, _master->Id));
}

Task<> GachaTopSlidingWindow::UpdateDataAsync(Ref<GachaMaster> master, Ref<Shared::GachaStatus> status) {
  const auto token = _updateCanceller.Token();
  _master = master;
  _status = status;
  const bool isFestival = master->Type == GachaType::FesRoulette;
  _fesRouletteConfirmButton->SetActive(isFestival);
  if (isFestival) {
    co_await BindAsync(master->GetFesRouletteBannerAsync(), _fesRouletteGachaBanner, token);
    // A later update may have taken over during the wait; going on would render this older gacha
    // over the newer one.
    if (token.IsCancellationRequested()) co_return;
    _fesRouletteGachaBanner->SetNativeSize();
  }
  _gachaGauges->Render(master, CountOf(status->BonusCounts, master->Id), CountOf(status->SelectBonusCounts, master->Id),
                       CountOf(status->RandomBonusCounts, master->Id),
                       CountOf(status->FesGachaGaugeAmounts, master->Id));

  co_await _rouletteView->RenderAsync(master->GetDraws(), status->RouletteIds.IsAbsent()
                                                              ? Array<int>()
                                                              : status->RouletteIds.GetValueOrDefault(master->Id));
  if (token.IsCancellationRequested()) co_return;
  // Both parts have set their own visibility by now, so this must follow their rendering. With
  // neither active the window is hidden and its height is never measured.
  const bool shows = _gachaGauges->IsActiveSelf() || _rouletteView->IsActiveSelf();
  SetActive(shows);
  if (!shows) co_return;
  // Its height follows what it holds: it is measured first, and an open window rises again to its new height.
  Layout::Flush();
  Layout::Flush();
  Close();
  Open();
  const auto handle = _openButton->GetRectTransform();
  // The handle's height is derived from the measured window: a height of 200 puts it at 238. Its
  // horizontal position is kept.
  handle->SetAnchoredPosition({handle->AnchoredPosition().x, _windowRect->Size().y + HandleClearance});
}

}  // namespace Game
