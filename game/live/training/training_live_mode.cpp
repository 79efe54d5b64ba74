/*
 * Adapts a live into a practice run by wrapping the mode it would have been played in. Stage,
 * event aggregation, parameter bonuses and bonus event come from the wrapped mode when there is
 * one and from the LiveMode defaults when it is null. The rules, the start call and the refusal to
 * finish are this mode's own.
 */
#include "game/live/training/training_live_mode.h"

#include "game/app/api_client.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/services/live_service.h"

namespace Game {
namespace {

/// Practice of one chart, which the song plays on after its notes, for as long as the player likes. Nothing is
/// scored on the server, and the player ends it from the pause popup.
class TrainingLiveMode : public LiveMode {
 public:
  explicit TrainingLiveMode(Ref<const LiveMode> trained) : _trained(std::move(trained)) {}

  Ref<Club> Stage(const LiveStartInfo& info) const override {
    return _trained ? _trained->Stage(info) : LiveMode::Stage(info);
  }
  int EventAggregationId(const LiveStartInfo& info) const override {
    return _trained ? _trained->EventAggregationId(info) : LiveMode::EventAggregationId(info);
  }
  Ref<IParameterBonusMaster> ParameterBonusMaster(const LiveStartInfo& info) const override {
    return _trained ? _trained->ParameterBonusMaster(info) : LiveMode::ParameterBonusMaster(info);
  }
  Ref<EventMaster> BonusEvent(const LiveStartInfo& info) const override {
    return _trained ? _trained->BonusEvent(info) : LiveMode::BonusEvent(info);
  }

  LiveRules Rules(const LiveStartInfo& info) const override {
    // The base rules are the starting point, not the wrapped mode's, so whatever rules the trained
    // live sets for itself do not reach practice.
    LiveRules rules = LiveMode::Rules(info);
    rules.BeginHP = LiveRules::EndlessHP;
    rules.MakesNotesAtOnce = true;
    rules.ShowsFullCombo = false;
    rules.PlaysOn = true;
    rules.RetiresFreely = true;
    rules.RetireText = GameText::End;
    return rules;
  }

  bool PlaysMovie(const LiveStartInfo&) const override { return false; }

  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override {
    // Just the first chart id is sent. Nothing of the answer is kept, so callers get 0 from this
    // mode.
    co_await ApiClient::Create<ILiveService>().StartTrainingLiveAsync(info->ChartIds().First());
    co_return 0;
  }

  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo>, Ref<LiveFinishRequest>) const override {
    // There is no co_await in this body, so the exception leaves the call itself and not a
    // returned task.
    throw InvalidOperationError("a training live has no results");
  }

 private:
  Ref<const LiveMode> _trained;
};

}  // namespace

Ref<LiveMode> LiveModes::Training(Ref<const LiveMode> trained) { return New<TrainingLiveMode>(std::move(trained)); }

}  // namespace Game
