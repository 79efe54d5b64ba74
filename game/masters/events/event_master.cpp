/*
 * Answers time questions about events and builds their texts, asset paths and lists of related
 * rows. The stages share their boundary dates: play runs from StartDate to ReceptionCloseDate,
 * counting to ResultAnnouncementDate and results to EndDate, so a row must keep those dates in
 * that order. The current event is found by scanning the table with such term checks. Titles and
 * logos first look for an overwrite row in term and otherwise fall back to the default.
 */
#include "game/masters/events/event_master.h"

#include "engine/core/format.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_type_rules.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

namespace {

/// Unlike a term, a phase leaves its last moment to the phase that follows.
bool IsNowInPhase(DateTime start, DateTime nextPhase) {
  // Read once, so that both comparisons use the same moment.
  const DateTime now = DateTimeHelper::Now();
  return start <= now && now < nextPhase;
}

}  // namespace

Ref<EventMaster> EventMaster::GetCurrentOrDefault() {
  return LastOrDefault([](const auto& event) { return event->IsValidTerm(); });
}

Ref<EventMaster> EventMaster::GetWithinAggregationOrDefault() {
  return LastOrDefault([](const auto& event) { return event->IsOpeningTerm(); });
}

Array<Ref<EventMaster>> EventMaster::GetStoryUnlocks() {
  return Where([](const auto& event) { return DateTimeHelper::Now() > event->StoryUnlockDate; });
}

bool EventMaster::IsOpeningTerm() const { return IsNowInPhase(StartDate, ReceptionCloseDate); }

bool EventMaster::IsCountingTerm() const { return IsNowInPhase(ReceptionCloseDate, ResultAnnouncementDate); }

// The last stage has no phase after it to hand its final moment to, hence a Period and not
// IsNowInPhase.
bool EventMaster::IsResultTerm() const { return Period{ResultAnnouncementDate, EndDate}.Contains(); }

// Compares calendar dates, so it holds for the whole day, even after play has closed.
bool EventMaster::IsOpenFinalDay() const { return DateTimeHelper::Now().Date() == ReceptionCloseDate.Date(); }

std::string EventMaster::GetEndDateInfo(bool isFinalDay) const {
  const auto& text = isFinalDay ? GameText::EventEndFinalDayInfo : GameText::EventEndDateInfo;
  return text.Format(ReceptionCloseDate.ToString("MM/dd HH:mm"));
}

Period EventMaster::GetDailyRankingDateTime(int day) const {
  const DateTime midnight = StartDate.Date();
  // With a start on the 1st at 15:00 and a close on the 4th at 20:00, lastDay is 3 + 1 = 4. Day 1
  // then runs from 15:00 to 23:59:59, day 2 covers the whole 2nd, and day 4 ends at 20:00.
  const int lastDay = (ReceptionCloseDate - StartDate).Days() + 1;
  return {day < 2 ? StartDate : midnight.AddDays(day - 1),
          day < lastDay ? midnight.AddDays(day).AddSeconds(-1) : ReceptionCloseDate};
}

Ref<EventAggregationBaseMaster> EventMaster::GetAggregationOrDefault(EventAggregationType type) const {
  return EventAggregationBaseMaster::FirstOrDefault(
      [&](const auto& row) { return row->Event()->Id == Id && row->AggregationType == type; });
}

bool EventMaster::IsUnlimitedStock() const {
  // The id is tested first, so an event without an item never reaches the stock lookup.
  return StockId >= 1 && StockMaster::Get(StockId)->MaxAmount >= NoLimitValue;
}

Array<Ref<EventEpisodeMaster>> EventMaster::GetEpisodes() const {
  return EventEpisodeMaster::Where([&](const auto& chapter) { return chapter->Event()->Id == Id; });
}

Array<Ref<ISpecialScoreBonusMaster>> EventMaster::GetSpecialScoreBonusMasters() const {
  if (!EventTypeRules::Of(Type).HasRecordingBonusCards) return {};
  return EventRaveRecordingBonusCardMaster::GetList();
}

std::string EventMaster::GetOverwriteEventTitle(DateTime time) const {
  const auto overwrite = EventOverwriteMaster::FirstOrDefault([&](const auto& row) {
    return row->Event()->Id == Id && row->IsValidTerm(time) && row->OverwriteType == EventOverwriteType::EventName;
  });
  // A row whose data is absent counts as no replacement.
  return overwrite && !overwrite->OverwriteData.IsAbsent() ? overwrite->OverwriteData : Name;
}

std::string EventMaster::GetTipsPath() const {
  // Joined by hand and not with Format, since the page placeholder must survive for the popup to
  // fill in.
  return "ondemand/event/event_" + std::to_string(Id) + "/explanation_{0:00}.jpg";
}

std::string EventMaster::GetMultiGroupTipsPath() const {
  return "ondemand/event/event_" + std::to_string(Id) + "/explanation_{0:0000}_{1:00}.jpg";
}

std::string EventMaster::GetTitleLogoPath(int eventId) {
  const auto overwrite = EventOverwriteMaster::GetOverwriteMaster(EventOverwriteType::EventLogo);
  const bool isReplaced = overwrite && !overwrite->OverwriteData.IsAbsent();
  return Format("ondemand/event/event_{0}/{1}.png", eventId, isReplaced ? overwrite->OverwriteData : "title_logo");
}

Ref<EventOverwriteMaster> EventOverwriteMaster::GetOverwriteMaster(EventOverwriteType type) {
  return FirstOrDefault([&](const auto& row) { return row->OverwriteType == type && row->IsValidTerm(); });
}

std::string EventMaster::GetBackgroundPath() const { return Format("ondemand/event/event_{0}/background.jpg", Id); }

std::string EventMaster::GetBannerPath() const { return Format("ondemand/event/event_{0}/banner_event.png", Id); }

}  // namespace Game
