/*
 * Decides when to tell the player that the event's item pays for a special challenge, and builds
 * that popup. An asking passes the event's conditions and the player's skip setting, then compares
 * the amount held with the one remembered from the asking before. Only a crossing creates the
 * popup, which is then awaited until it hides.
 */
#include "game/events/raid/raid_special_caution_popup.h"

#include "game/app/sound/sound_player.h"
#include "game/events/raid/raid_special_boss_select_presenter.h"
#include "game/events/raid/raid_special_gauge.h"
#include "game/events/voltage_caution_popup.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(RaidSpecialCautionPopup, _skipCautionToggle, _currentPointText, _canChallengeText, _raidSpecialGauge,
         _toNextText);

int RaidSpecialCautionPopup::_currentStockNum = 0;

bool RaidSpecialCautionPopup::HasNewlyReached(int& seen, int amount, int perUse) {
  // The remembered amount follows falls as well as rises, so spending the item readies the next
  // notice. At a price of 100, holdings of 80, 120, 150, 30 and 110 report a crossing at 120 and
  // again at 110.
  const int previous = std::exchange(seen, amount);
  return previous < perUse && amount >= perUse;
}

RaidSpecialCautionPopup::Wording RaidSpecialCautionPopup::WordingOf(const EventMaster& event, const StockMaster* stock,
                                                                    int amount) {
  const int perUse = event.StockAmountPerUse;
  Wording wording{.Challenges = GameText::CanSpecialRaidBossChallengePopup.Format(perUse > 0 ? amount / perUse : 0)};
  // The remainder counts from the last whole challenge: at 100 each, 250 held pays for 2 and wants
  // 50 more, while 200 pays for 2 and wants a full 100.
  if (stock && perUse > 0 && event.IsUnlimitedStock())
    wording.ToNext = Format("ゲージは次の1回分まで あと{0}Pt", perUse - amount % perUse);
  return wording;
}

Task<> RaidSpecialCautionPopup::ShowConfirmAsync(Ref<EventMaster> master) {
  const bool anyOpen = RaidSpecialBossMaster::GetList().Any([](const auto& row) { return row->IsOpenSpecialRaid(); });
  if (!master || master->StockId <= 0 || !anyOpen || !master->IsOpeningTerm()) co_return;
  const auto skip = EventCautionSkipSaveData::Load();
  if (skip->IsSkipCaution()) co_return;
  const auto stock = StockMaster::GetOrDefault(master->StockId);
  const int amount = stock ? stock->GetStockNumOnConsume() : 0;
  // Comes after the other conditions because it overwrites the remembered amount. An asking turned
  // away earlier leaves that amount alone, so the crossing can still be reported later.
  if (!HasNewlyReached(_currentStockNum, amount, master->StockAmountPerUse)) co_return;

  const auto popup = co_await PopupCreator::CreateAsync<RaidSpecialCautionPopup>();
  popup->ShowAsync(master).Forget();
  co_await popup->WaitHideAsync();
  // Read after the popup has hidden, so the toggle's last position is the one that counts.
  if (popup->_skipCautionToggle->IsOn()) skip->SaveSkipEventId();
}

Task<> RaidSpecialCautionPopup::ShowAsync(Ref<EventMaster> master) {
  SetTitle(GameText::CanSpecialRaidChallenge);
  co_await AddCloseButtonAsync("閉じる");
  const auto toSpecial = co_await AddCloseButtonAsync(GameText::ToSpecialRaidChallenge, /*isPrimary=*/true);
  toSpecial->OnClick().Subscribe(this, [master] {
    SceneManager::LoadSceneAsync<RaidSpecialBossSelectPresenter>(master).Forget();
  });
  AddSE(_skipCautionToggle->OnValueChanged(), OutgameSE::OK, 1).Subscribe(this, [] {});
  const auto stock = StockMaster::GetOrDefault(master->StockId);
  const int amount = stock ? stock->GetStockNumOnConsume() : 0;
  _currentPointText->SetText(master->IsUnlimitedStock()
                                 ? GameText::CurrentRaidSpecialPointWithoutDenominator.Format(amount)
                                 : GameText::CurrentRaidSpecialPoint.Format(amount, stock ? stock->MaxAmount : 0));
  _raidSpecialGauge->Initialize(master);
  const auto wording = WordingOf(*master, stock.Get(), amount);
  _canChallengeText->SetText(wording.Challenges);
  _toNextText->SetText(wording.ToNext);
  _toNextText->SetActive(!wording.ToNext.empty());
  co_await ZVNPopupContentBase::ShowAsync();
}

}  // namespace Game
