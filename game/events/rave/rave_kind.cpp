/*
 * Answers the game's questions about rave events: one `RaveEventKind` is registered while the
 * program loads, and its overrides pass each request on to a rave route, view or bonus row. The
 * kind holds no data of the event itself, as the event comes in with each call. What is remembered
 * here is that the ranking tips were shown, and that goes into the rave's save data.
 */
#include "game/events/rave/rave_kind.h"

#include "game/app/links/routes/events.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/events/rave/lounge/event_rave_info_view.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/title_header_module.h"
#include "game/ui/tips/tips_pop_up.h"
#include "game/ui/widgets/event_live_buttons.h"

namespace Game {

namespace {

// The initializer is there for its side effect: it runs during static initialization and hands the
// registry ownership of the kind.
const bool registered = EventKind::Register(std::make_unique<RaveEventKind>());

}  // namespace

// A rave opens on the lounge of the club open now, or on its map between clubs.
Task<> RaveEventKind::OpenTopAsync(Ref<EventMaster> event) const { return Routes::RaveTop.OpenAsync(std::move(event)); }

Task<> RaveEventKind::SetTopInfoAsync(const Ref<EventMaster>& event, const Ref<EventInfoView>& view) const {
  const auto rave = view.As<EventRaveInfoView>();
  // A view of another type becomes null in the cast; it is left as it is, and the caller gets a
  // finished task to await.
  return rave ? rave->SetRaveDataAsync(event) : Task<>::Completed();
}

Task<> RaveEventKind::OpenRewardsAsync(Ref<EventMaster> event, EventRanks) const {
  return Routes::EventRaveRewards.OpenAsync(std::move(event));
}

Task<> RaveEventKind::OpenRankingAsync(Ref<EventMaster> event) const {
  return Routes::EventRaveRanking.OpenAsync(std::move(event), 0);
}

void RaveEventKind::ExplainRanking(const Ref<EventMaster>& event, const Ref<TitleHeaderModule>& header) const {
  const std::string path = event->GetMultiGroupTipsPath();
  header->OverrideInfoButtonTips(GameText::Help, path, RaveInfoName);
  // The help button gets its tips at every visit, but the popup opens by itself at the first one
  // only. The name is marked as soon as the popup is started, without waiting for the player to
  // close it.
  const auto saved = EventRaveSaveData::Load();
  if (!saved->IsDisplayed(RaveInfoName)) {
    TipsPopUp::ShowMultiGroupAsync(GameText::Help, path, RaveInfoName, /*forceRead=*/true).Forget();
  }
  saved->SetDisplayed(RaveInfoName);
}

Task<> RaveEventKind::OfferOnHubAsync(const Ref<EventMaster>& event, const EventHubParts& parts) const {
  return parts.RaveButtons->RenderAsync(event);
}

int RaveEventKind::RecommendBonusPercent(const Ref<EventMaster>& event, const Ref<CardMaster>& card) const {
  // The first recording row for the card decides: if its bonus row is missing the answer is 0, and
  // later rows are not searched. Rows of other bonus kinds fail the cast and are passed over.
  for (const auto& row : event->GetSpecialScoreBonusMasters()) {
    const auto* recording = dynamic_cast<const EventRaveRecordingBonusCardMaster*>(row.Get());
    if (!recording || recording->CardId() != card->Id) continue;
    return recording->BonusMaster() ? recording->BonusMaster()->EffectValue : 0;
  }
  return 0;
}

std::optional<std::string> RaveEventKind::RecommendBonusName() const {
  return std::string(GameText::DeckRecommendRecordingBonus);
}

}  // namespace Game
