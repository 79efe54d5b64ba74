/*
 * Builds the special boss scene from two sources: the event's own special row in the masters and
 * the bosses that the server reports as active. Either may be missing; the scene still opens then,
 * with the challenge button off. A link comes in through the route defined here, which first looks
 * for the raid event now in its term. A challenge leads to one of two song selections, depending
 * on the raid type.
 */
#include "game/events/raid/raid_special_boss_select_presenter.h"

#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/cards/deck/deck_power_view.h"
#include "game/events/raid/raid_boss_music_select.h"
#include "game/events/raid/raid_special_boss_view.h"
#include "game/events/raid/raid_special_gauge.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(RaidSpecialBossSelectPresenter, _specialRaidBossView, _raidSpecialGauge, _specialRaidGaugePointText,
         _pointBalloonText, _challengeButton, _challengeButtonPointText, _bossTotalDefeatText, _bossTotalDefeatCountText, _deckPowerView, _bonusViewButton, _noBoss);

namespace {

/// A link opens the special boss of the raid event that is open now.
Task<> OpenCurrentAsync() {
  const auto event =
      EventMaster::Where([](const auto& e) { return e->Type == EventType::Raid && e->IsValidTerm(); }).FirstOrDefault();
  // With no raid event in its term the link goes the way of an ended event, and the scene is not
  // loaded.
  if (!event) co_return co_await LeaveEndedEventAsync();
  co_await SceneManager::LoadSceneAsync<RaidSpecialBossSelectPresenter>(event);
}

const Route route = Route::ToScene<RaidSpecialBossSelectPresenter>(Routes::RaidSpecialBossSelect, &OpenCurrentAsync);

}  // namespace

Task<> RaidSpecialBossSelectPresenter::InitializeAsync(Ref<EventMaster> master) {
  _master = master;
  SetTitle(GameText::SpecialRaidBossSelectTitle, std::string("スペシャルライブ"));
  _specialRaidGaugePointText->SetText(GameText::CurrentSpecialRaidGaugePoint);
  _special = RaidSpecialBossMaster::FirstOrDefault([&](const auto& row) { return row->EventId == master->Id; });
  const auto stock = _special ? _special->RequiredStock() : nullptr;
  _raidSpecialGauge->Initialize(master);

  const auto answer = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventRaidService>().GetActiveSpecialBossesAsync.Handling(TermEnded)(master->Id), master);
  // Takes the first boss that the masters know and whose term is valid. The code below relies on
  // this and uses the boss's Master() without a null check.
  _boss = answer->Bosses.FirstOrDefault([](const auto& boss) {
    const auto row = boss->Master();
    return row && row->IsValidTerm();
  });
  _noBoss->SetActive(!_boss);
  if (_boss) {
    const auto row = _boss->Master();
    _specialRaidBossView->Initialize(_boss);
    const std::string defeatLabel = GameText::BossTotalDefeatText;
    _bossTotalDefeatText->SetActive(!defeatLabel.empty());
    _bossTotalDefeatText->SetText(defeatLabel);
    // The number is that of the boss now standing, so a boss numbered 3 means 2 cleared.
    _bossTotalDefeatCountText->SetText(std::to_string(_boss->Number - 1));
    _deckPowerView->SetData(
        Player::Cards().GetMainDeckParameterDetail(EventSpecificBonusMaster::GetOrDefault(master->Id), row));
  }

  // Without a stock row the amount counts as 0, and so does the maximum below.
  const int usable = stock ? stock->GetStockNumOnConsume() : 0;
  _pointBalloonText->SetText(master->IsUnlimitedStock()
                                 ? GameText::RaidSpecialCurrentPointWithoutDenominator.Format(usable)
                                 : GameText::RaidSpecialCurrentPoint.Format(usable, stock ? stock->MaxAmount : 0));
  _challengeButtonPointText->SetText(GameText::UsePoint.Format(master->StockAmountPerUse));
  // The order matters: _special is tested before ChallengeCount() is called on it.
  _challengeButton->SetInteractable(_boss && _special && _special->ChallengeCount() > 0);
  AddSE(_challengeButton->OnClick()).Subscribe(this, [this] { return ChallengeAsync(); });
  _bonusViewButton->SetInteractable(_boss != nullptr);
  AddSE(_bonusViewButton->OnClick()).Subscribe(this, [this] {
    if (_boss) Routes::SpecialRaidBossRewards.OpenAsync(_boss).Forget();
  });
}

Task<> RaidSpecialBossSelectPresenter::ChallengeAsync() {
  if (!_boss || !_special) co_return;
  const auto boss = _boss->Master();
  // The boss's own group says how it is fought, should the event hold special bosses of both kinds.
  const auto group = RaidSpecialBossMaster::GetByBossId(boss->AggregationPrimaryKey);
  // A boss without a group of its own falls back to the event's row, which the check at the top
  // guarantees to exist.
  if ((group ? group : _special)->RaidType == RaidType::AllStarRaid) {
    // Returning here keeps the ordinary song select from opening as well.
    co_return co_await Routes::RaidAllStarMusicSelect.OpenAsync(boss);
  }
  co_await OpenRaidBossMusicSelectAsync(boss);
}

}  // namespace Game
