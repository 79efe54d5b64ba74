/*
 * Asks the server for the bosses fought in the event, fills the scrolling list with those that can
 * be shown and writes every later change of the scroll position into the opener's context, from
 * which the next opening restores it.
 */
#include "game/events/raid/raid_participated_boss_list_presenter.h"

#include "engine/reactive/timers.h"
#include "game/app/api_client.h"
#include "game/app/term_filter.h"
#include "game/events/raid/raid_boss_select_presenter.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"

namespace Game {

REGISTER(RaidParticipatedBossListPresenter, _raidBossSelectListView);

Task<> RaidParticipatedBossListPresenter::InitializeAsync(Ref<EventMaster> master, Ref<Context> context) {
  _master = master;
  SetTitle(GameText::Event, GameText::RaidLiveHistory);
  // A boss that the masters do not know, as only a damaged answer names, cannot be shown.
  const auto bosses = (co_await UnlessEventEndedAsync(
                           ApiClient::Create<IEventRaidService>().GetParticipatedBossesAsync.Handling(TermEnded)(master->Id),
                           master))
                          .Where([](const auto& boss) { return boss->Master() != nullptr; });
  const auto listContext = New<RaidBossSelectListContext>();
  listContext->IsBossSelect = false;
  _raidBossSelectListView->Initialize(listContext);
  _raidBossSelectListView->SetList(bosses, context->ScrollPosition);
  // Subscribed only after SetList has applied the stored position, so an unfilled list cannot
  // overwrite it. The callback holds its own reference to the context.
  EveryValueChanged([this] {
    return _raidBossSelectListView->GetContentPosition();
  }).Subscribe(this, [context](float position) { context->ScrollPosition = position; });
}

}  // namespace Game
