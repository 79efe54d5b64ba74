/*
 * Lets the player choose which raid boss a deck is reckoned for. InitializeAsync settles the first
 * boss from the one handed in, the saved choice or the first in the table, and tells listeners
 * through _onChangeSpecific. A click opens the popup, and a boss picked there is saved, announced
 * and drawn in that order. Pictures load last, so listeners do not wait for them.
 */
#include "game/events/raid/raid_event_specific_select_view.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/events/raid/raid_bonus_view.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

REGISTER(RaidEventSpecificBossView, _label, _bossImage, _bossNameImage, _button, _raidBonusView);
REGISTER(RaidEventSpecificSelectView, _bossView);
REGISTER(RaidEventSpecificSelectPopup, _bossViewTemplate);

Observable<> RaidEventSpecificBossView::OnClick() const { return _button->OnClick(); }

Task<> RaidEventSpecificBossView::RenderAsync(Ref<RaidBossMaster> boss) {
  _label->SetText(boss->IsSpecial() ? GameText::RaidSpecialBoss : GameText::RaidBoss);
  _raidBonusView->SetBonusInfo(boss);
  // A later boss's pictures replace these even if these come last.
  co_await WhenAll(BindAsync(boss->GetResultTextureAsync(), _bossImage),
                   BindAsync(boss->GetNameTextureAsync(), _bossNameImage));
}

// Leaves out bosses of other events, those outside their term and those with an
// OverrideImageNumber other than 0. The result may be empty.
Array<Ref<RaidBossMaster>> RaidEventSpecificSelectView::ChoosableBosses(int eventId) {
  return RaidBossMaster::Where([&](const auto& boss) {
    return boss->EventId == eventId && boss->IsValidTerm() && boss->OverrideImageNumber == 0;
  });
}

// With bosses 11 and 12, an id of 12 gives boss 12, while 99 falls back to 11. An empty list gives
// null.
Ref<RaidBossMaster> RaidEventSpecificSelectView::BossToShow(const Array<Ref<RaidBossMaster>>& bosses,
                                                            int aggregationId) {
  const auto chosen =
      bosses.FirstOrDefault([&](const auto& boss) { return boss->AggregationPrimaryKey == aggregationId; });
  return chosen ? chosen : bosses.FirstOrDefault();
}

Task<> RaidEventSpecificSelectView::InitializeAsync(Ref<EventMaster> event, Ref<IParameterBonusMaster> current) {
  _bosses = ChoosableBosses(event->Id);
  // With nothing to choose the view hides itself before it subscribes to clicks or announces a
  // boss, so listeners hear nothing.
  if (_bosses.IsEmpty()) co_return SetActive(false);
  // Null when the bonus handed in is not a raid boss's; the saved id is used then. A boss handed
  // in is not saved, so the player's last choice outlives it.
  const auto given = current.As<RaidBossMaster>();
  const int chosen = given ? given->AggregationPrimaryKey : EventSpecificSelectSaveData::Load()->AggregationId;
  _current = BossToShow(_bosses, chosen);
  AddSE(_bossView->OnClick()).Subscribe(this, [this] { return ChangeAsync(); });
  _onChangeSpecific.OnNext(_current);
  co_await _bossView->RenderAsync(_current);
}

Task<> RaidEventSpecificSelectView::ChangeAsync() {
  const auto chosen = co_await ShowPopupAsync<RaidEventSpecificSelectPopup>(_bosses);
  // Cancelling leaves the boss, the save and the listeners as they were.
  if (!chosen) co_return;
  _current = chosen;
  // The record is loaded and changed rather than made anew, which keeps whatever else it holds.
  const auto saved = EventSpecificSelectSaveData::Load();
  saved->AggregationId = chosen->AggregationPrimaryKey;
  saved->Save();
  _onChangeSpecific.OnNext(chosen);
  _bossView->RenderAsync(chosen).Forget();
}

Task<Ref<RaidBossMaster>> RaidEventSpecificSelectPopup::ShowAsync(Array<Ref<RaidBossMaster>> bosses) {
  SetTitle(GameText::RaidBossChange);
  for (const auto& boss : bosses) {
    const auto view = InstantiateBeside(_bossViewTemplate);
    view->SetActive(true);
    view->RenderAsync(boss).Forget();
    // The boss is captured by value, so each button keeps its own. It is stored before hiding
    // starts, because ShowAsync returns it once the popup is hidden.
    AddSE(view->OnClick()).Subscribe(this, [this, boss] {
      _chosen = boss;
      HideAsync().Forget();
    });
  }
  // The template can go only after the loop, which copies it for each boss.
  _bossViewTemplate->GetGameObject()->Destroy();
  co_await AddCancelButtonAsync();
  co_await Base::ShowAsync();
  co_await WaitHideAsync();
  co_return _chosen;
}

}  // namespace Game
