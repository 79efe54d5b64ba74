#include "game/multi/multi_live_mode.h"

#include "engine/core/errors.h"
#include "engine/core/failures.h"
#include "engine/rpc/rpc_exception.h"
#include "engine/scene/type.h"
#include "game/app/api_client.h"
#include "game/app/event_kind.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/multi.h"
#include "game/app/network/return_to_title.h"
#include "game/app/term_filter.h"
#include "game/events/raid/raid_live_mode.h"
#include "game/live/live_start_info.h"
#include "game/live/show/stage/live_character_manager.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "game/masters/text/multi_texts.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_service.h"

namespace Game {
namespace {

/// A live played in a room. The room has paid for it; its finish is reported as any live's, also once the room is
/// lost, and its results lead back to the room. A room fought against a raid boss takes the boss's stage, bonus and
/// aggregation, and brings the boss on, as the raid's own lives do.
class MultiLiveMode : public SoloLiveMode {
 public:
  MultiLiveMode(LiveType type, Ref<RaidBossMaster> boss)
      : _type(type), _raid(boss ? New<RaidLiveMode>(std::move(boss)) : nullptr) {}

  Ref<Club> Stage(const LiveStartInfo& info) const override {
    return _raid ? _raid->Stage(info) : SoloLiveMode::Stage(info);
  }
  int EventAggregationId(const LiveStartInfo& info) const override {
    return _raid ? _raid->EventAggregationId(info) : SoloLiveMode::EventAggregationId(info);
  }
  Ref<IParameterBonusMaster> ParameterBonusMaster(const LiveStartInfo& info) const override {
    return _raid ? _raid->ParameterBonusMaster(info) : SoloLiveMode::ParameterBonusMaster(info);
  }
  /// A battle room counts the bonus of the room battles' event that runs, the latest if more than one.
  Ref<EventMaster> BonusEvent(const LiveStartInfo& info) const override {
    if (_type != LiveType::SingleBattle) return SoloLiveMode::BonusEvent(info);
    return EventMaster::Where(
               [](const auto& event) { return EventKind::Of(event).CountsRoomBattles() && event->IsValidTerm(); })
        .LastOrDefault();
  }

  /// The room starts its live, not the live service: every member sends its start to the room, whose start for
  /// everyone carries the play's index (`MultiLivePresenter`). A solo start here would pay for a second play of the
  /// same live and leave the room's play unfinished, so it is refused before it reaches the server.
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo>) const override {
    throw InvalidOperationError("a room's live is started by its room, not by the live service");
    co_return 0;
  }

  /// A finish that the server refuses leaves the room by the room select once the player has been told: the room
  /// never gets the player's result, so a private room would not take the player back before its live is over.
  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo>, Ref<LiveFinishRequest> request) const override {
    const auto finished =
        co_await UnlessEventEndedAsync(ApiClient::Create<ILiveService>().FinishAsync.Handling(TermEnded)(request))
            .Settled();
    co_await ReadBackIfShortOfVoltageAsync(finished);
    const auto holder = SceneManager::GetModule<MultiConnectionHolderModule>();
    if (finished.IsFaulted() && finished.FailureAs<RpcException>() && Failures::IsExplained(finished.Failure()) &&
        holder && !IsReturningToTitle()) {
      co_await holder->BackSceneAsync();
      throw OperationCanceled();
    }
    co_return finished.Result();
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.PlaysStoryOnHome = false;
    return rules;
  }

  bool PlaysMovie(const LiveStartInfo&) const override { return false; }

  LiveRules Rules(const LiveStartInfo& info) const override {
    return _raid ? _raid->Rules(info) : SoloLiveMode::Rules(info);
  }

  void OnStageSet(const LiveStartInfo& info, const Array<Ref<Card>>& cards) const override {
    if (_raid) _raid->OnStageSet(info, cards);
  }

  Task<> BringOpponentAsync(Ref<LiveStartInfo> info, Ref<LiveCharacterManager> stage) const override {
    if (_raid) co_await _raid->BringOpponentAsync(std::move(info), std::move(stage));
  }

  /// A room whose raid boss has gone meanwhile leads to the boss select instead.
  Task<const Type*> WayBackAsync(Ref<LiveStartInfo> info) const override {
    const Type* scene = BackScene(*info);
    const bool isGone = _raid && !_raid->RaidBossMaster()->IsValidTerm();
    if (!scene || !Routes::PrivateRoom.IsOf(*scene) || !isGone) co_return scene;
    co_await ShowMessageAsync(GameText::RaidBossFinished);
    co_return Routes::RaidBossSelect.SceneType();
  }

  /// A private room offers another live with the same members.
  std::string BackButtonText(const LiveStartInfo& info) const override {
    if (LeadsBackTo(info, Routes::MultiRoomSelect)) return GameText::ToRoomSelect;
    if (LeadsBackTo(info, Routes::PrivateRoom)) return GameText::Room;
    return SoloLiveMode::BackButtonText(info);
  }

 private:
  LiveType _type;
  /// The raid that the room fights, if any.
  Ref<RaidLiveMode> _raid;
};

}  // namespace

Ref<LiveMode> LiveModes::Multi(LiveType type, Ref<RaidBossMaster> boss) {
  return New<MultiLiveMode>(type, std::move(boss));
}

}  // namespace Game
