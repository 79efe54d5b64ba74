#include "game/events/raid/raid_boss_select_presenter.h"

#include "engine/core/format.h"
#include "engine/serialization/record_definition.h"
#include "engine/ui/slider.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/cards/deck/deck_power_view.h"
#include "game/events/raid/raid_boss_music_select.h"
#include "game/events/raid/raid_special_caution_popup.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/widgets/gauge.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

DEFINE_RECORD_AS(RaidBossSelectSaveData, "RaidBossSelectSaveData");

REGISTER(RaidBossSelectCell, _roomTypeHeader, _bossNumber, _hpPercentageBeforePoint, _gauge, _dimmerOverlay,
         _backgroundImage, _dropBonusView, _cursor, _showRankingButton);
REGISTER(RaidBossSelectListView);
REGISTER(RaidBossSelectPresenter, _raidBossSelectListView, _deckPowerView, _deckPowerBossBonus, _joinButton,
         _createRoomButton, _findRoomButton, _totalDefeatCount, _noBoss);

namespace {

/// A link opens the solo fight of the raid event that is open now.
Task<> OpenCurrentAsync() {
  const auto event =
      EventMaster::Where([](const auto& e) { return e->Type == EventType::Raid && e->IsValidTerm(); }).FirstOrDefault();
  if (!event) co_return co_await LeaveEndedEventAsync();
  co_await SceneManager::LoadSceneAsync<RaidBossSelectPresenter>(event, false);
}

const Route route = Route::ToScene<RaidBossSelectPresenter>(Routes::RaidBossSelect, &OpenCurrentAsync);
const Route eventRoute(Routes::RaidBosses, [](Ref<EventMaster> event, bool isMulti) {
  return SceneManager::LoadSceneAsync<RaidBossSelectPresenter>(event, isMulti);
});

bool HasBonus(const RaidBossMaster& boss) {
  const auto character = boss.CharacterMatchParameterBonus();
  return (character && character->Value > 0) ||
         boss.CardMatchParameterBonuses().Any([](const auto& bonus) { return bonus->Value > 0; });
}

}  // namespace

void RaidBossSelectCell::UpdateData(const Ref<RaidBossInfo>& info) {
  Info = info;
  SetActive(true);
  const auto& context = Context();
  const auto boss = info->Master();
  const bool finished = !context->IsBossSelect && info->IsPastRaid();
  _roomTypeHeader->GetGameObject()->Parent()->SetActive(context->IsBossSelect);
  _roomTypeHeader->SetText(context->IsMulti ? "Multi" : "Solo");
  _bossNumber->SetText(GameText::RaidBossNoWithFormat.Format(info->Number));
  const auto current = static_cast<float>(info->CurrentHp());
  _hpPercentageBeforePoint->SetText(boss ? boss->GetHpPercentageString(current) : "0");
  if (boss) _gauge->Initialize(info);
  _gauge->SetFillAmount(boss ? boss->GetHpRate(current) : 0);

  _cursor->SetActive(info->BossId == context->SelectedBossId);
  // A recycled banner never keeps another boss's bonus.
  const auto dropBonus = _dropBonusView->GetGameObject()->Parent();
  dropBonus->SetActive(false);
  if (context->TodayAttackCounts && boss) {
    const int attacks = context->TodayAttackCounts->GetValueOrDefault(info->BossId);
    if (attacks <= 1 && boss->DailyRewardMultipliers.HasIndex(attacks)) {
      dropBonus->SetActive(true);
      _dropBonusView->SetText(Format("{0}回目 ドロップ×{1}", attacks + 1, boss->DailyRewardMultipliers[attacks]));
    }
  }
  _dimmerOverlay->SetActive(finished);
  if (boss) BindAsync(boss->GetRoomBannerTextureAsync(), _backgroundImage, _loadIconCanceller.Token()).Forget();
}

Observable<> RaidBossSelectCell::OnShowRanking() const { return _showRankingButton->OnClick(); }

void RaidBossSelectListView::InitializeView(const Ref<RaidBossSelectCell>& view) {
  // The banner's boss when it is tapped, whichever the recycled banner shows by then.
  AddSE(view->OnShowRanking()).Subscribe(this, [this, view = view.Get()] {
    return Routes::RaidBossRanking.OpenAsync(DataOf(*view));
  });
}

void RaidBossSelectListView::Select(const Ref<RaidBossInfo>& boss) {
  _context->SelectedBossId = boss ? boss->BossId : 0;
  UpdateViews();
}

Task<> RaidBossSelectPresenter::InitializeAsync(Ref<EventMaster> master, bool isMulti) {
  _isMulti = isMulti;
  _master = master;
  SetTitle(GameText::RaidBossSelectTitle, isMulti ? GameText::MultiInvestigationLive : GameText::SoloInvestigationLive);
  const auto answer = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventRaidService>().GetActiveBossesAsync.Handling(TermEnded)(master->Id), master);
  _totalDefeatCount->SetText(std::to_string(answer->TotalDefeatCount));
  const auto bosses = answer->Bosses.Where([](const auto& boss) {
    const auto row = boss->Master();
    return row && row->IsValidTerm();
  });

  const auto context = New<RaidBossSelectListContext>();
  context->IsMulti = isMulti;
  context->TodayAttackCounts = answer->TodayAttackCounts;
  _raidBossSelectListView->Initialize(context);
  _raidBossSelectListView->SetList(bosses);
  _noBoss->SetActive(bosses.IsEmpty());
  _joinButton->SetInteractable(bosses.Any());
  _createRoomButton->SetActive(isMulti);
  _findRoomButton->SetActive(isMulti);

  const auto saved = RaidBossSelectSaveData::Load();
  const auto first =
      bosses.FirstOrDefault([&](const auto& boss) { return boss->Master()->RoomId == saved->SelectRoomId; });
  if (const auto initial = first ? first : bosses.FirstOrDefault()) Choose(initial);

  AddSE(_raidBossSelectListView->OnSelected()).Subscribe(this, [this](const Ref<RaidBossInfo>& boss) {
    Choose(boss);
    const auto record = RaidBossSelectSaveData::Load();
    record->SelectRoomId = boss->Master()->RoomId;
    record->Save();
  });
  AddSE(_joinButton->OnClick()).Subscribe(this, [this] { return JoinAsync(); });
  AddSE(_createRoomButton->OnClick()).Subscribe(this, [this] {
    return Routes::CreatePrivateRoom.OpenAsync(_currentBossInfo->Master()->RoomId, _master);
  });
  AddSE(_findRoomButton->OnClick()).Subscribe(this, [] { return Routes::JoinPrivateRoom.OpenAsync(); });
}

void RaidBossSelectPresenter::Choose(const Ref<RaidBossInfo>& boss) {
  _currentBossInfo = boss;
  _raidBossSelectListView->Select(boss);
  const auto row = boss->Master();
  const auto detail =
      Player::Cards().GetMainDeckParameterDetail(EventSpecificBonusMaster::GetOrDefault(_master->Id), row);
  _deckPowerView->SetData(detail);
  _deckPowerBossBonus->SetActive(HasBonus(*row));
  _onSelect.OnNext(boss->BossId);
}

Task<> RaidBossSelectPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  co_await RaidSpecialCautionPopup::ShowConfirmAsync(_master);
}

Task<> RaidBossSelectPresenter::JoinAsync() {
  if (!_currentBossInfo) co_return;
  const auto boss = _currentBossInfo->Master();
  if (_isMulti) co_return co_await Routes::EventRoom.OpenAsync(boss->RoomId, _master);
  co_await OpenRaidBossMusicSelectAsync(boss);
}

}  // namespace Game
