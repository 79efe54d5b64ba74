#include "game/events/medley/event_medley_live_mode.h"

#include "game/app/api_client.h"
#include "game/app/term_filter.h"
#include "game/live/live_start_info.h"
#include "game/live/medley_live_mode.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/text/events_medley_texts.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_service.h"

namespace Game {
namespace {

/// A set list of the medley event, played through to its high score. It counts for the set list's tally, spends the
/// event's tickets and goes back to the set list select; a finish after the event has closed goes home with word of it.
class EventMedleyLiveMode : public MedleyLiveMode {
 public:
  explicit EventMedleyLiveMode(Ref<EventMedleySetlistMaster> setlist) : _setlistMaster(std::move(setlist)) {
    if (!_setlistMaster) throw ArgumentError("a medley event's live plays a set list");
  }

  int EventAggregationId(const LiveStartInfo&) const override { return _setlistMaster->AggregationPrimaryKey; }
  Ref<IParameterBonusMaster> ParameterBonusMaster(const LiveStartInfo&) const override { return _setlistMaster; }
  std::optional<std::pair<std::string, std::string>> MusicInfo(const LiveStartInfo&) const override {
    return std::pair<std::string, std::string>{_setlistMaster->Name, ""};
  }

  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override {
    return FinishSoloAsync(std::move(info), std::move(request), _setlistMaster->Aggregation()->Event());
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    auto rules = MedleyLiveMode::Results(info);
    // A set list is the event's; the songs of the song list are no follow-up to it.
    rules.RecommendsSongs = false;
    return rules;
  }

 private:
  Ref<EventMedleySetlistMaster> _setlistMaster;
};

}  // namespace

Ref<LiveMode> LiveModes::EventMedley(Ref<EventMedleySetlistMaster> setlist) {
  return New<EventMedleyLiveMode>(std::move(setlist));
}

}  // namespace Game
