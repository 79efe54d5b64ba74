#include "game/multi/multi_live_mode.h"

#include "engine/scene/type.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/multi.h"
#include "game/app/term_filter.h"
#include "game/events/raid/raid_boss_character.h"
#include "game/live/live_start_info.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "game/masters/text/multi_texts.h"
#include "game/ui/popup/message.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_service.h"

namespace Game {
namespace {

/// A live played in a room. The room has paid for it; its finish is reported as any live's, also once the room is
/// lost, and its results lead back to the room.
class MultiLiveMode : public SoloLiveMode {
 public:
  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo>, Ref<LiveFinishRequest> request) const override {
    return UnlessEventEndedAsync(ApiClient::Create<ILiveService>().FinishAsync.Handling(TermEnded)(request));
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.PlaysStoryOnHome = false;
    return rules;
  }

  bool PlaysMovie(const LiveStartInfo&) const override { return false; }

  /// A room's raid boss stands on the stage before the deck.
  LiveRules Rules(const LiveStartInfo& info) const override {
    LiveRules rules = SoloLiveMode::Rules(info);
    rules.FacesBoss = info.RaidBossMaster != nullptr;
    return rules;
  }

  void OnStageSet(const LiveStartInfo& info, const Array<Ref<Card>>& cards) const override {
    if (info.RaidBossMaster) {
      info.RaidBossMaster->SetRandomTextureId(cards.Select([](const auto& card) { return card->Id; }));
    }
  }

  Task<> BringOpponentAsync(Ref<LiveStartInfo> info, Ref<LiveCharacterManager> stage) const override {
    if (info->RaidBossMaster) co_await RaidBossCharacter::BeginRaidAsync(stage, info->RaidBossMaster);
  }

  /// A room whose raid boss has gone meanwhile leads to the boss select instead.
  Task<const Type*> WayBackAsync(Ref<LiveStartInfo> info) const override {
    const Type* scene = BackScene(*info);
    const bool isGone = info->RaidBossMaster && !info->RaidBossMaster->IsValidTerm();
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
};

}  // namespace

Ref<LiveMode> LiveModes::Multi() { return New<MultiLiveMode>(); }

}  // namespace Game
