#include "engine/scene/type.h"
#include "game/app/api_client.h"
#include "game/events/term_filter.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_service.h"

namespace Game {
namespace {

/// A live played in a room. The room has paid for it; its finish is reported as any live's, also once the room is
/// lost, and its results lead back to the room.
class MultiLiveMode : public LiveMode {
 public:
  bool Claims(const LiveStartInfo& info) const override { return info.IsMulti; }

  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo>, Ref<LiveFinishRequest> request) const override {
    return UnlessEventEndedAsync(ApiClient::Create<ILiveService>().FinishAsync.Handling(TermEnded)(request));
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = LiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.PlaysStoryOnHome = false;
    return rules;
  }
};

}  // namespace

LIVE_MODE(MultiLiveMode, 90);

}  // namespace Game
