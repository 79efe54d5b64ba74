#include "engine/scene/type.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/live.h"
#include "game/events/term_filter.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_service.h"

namespace Game {
namespace {

/// A live of songs chosen from the song list: one song, or a medley of them, rehearsed, recorded or played for real.
class SoloLiveMode : public LiveMode {
 public:
  bool Claims(const LiveStartInfo&) const override { return true; }

  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo>, Ref<LiveFinishRequest> request) const override {
    return UnlessEventEndedAsync(ApiClient::Create<ILiveService>().FinishAsync.Handling(TermEnded)(request));
  }

  std::string BackButtonText(const LiveStartInfo& info) const override {
    const Type* scene = BackScene(info);
    if (scene && Routes::SingleMusicSelect.IsOf(*scene) && info.PlayType == SinglePlayType::Recording) {
      return GameText::ToRecordingMusicSelect;
    }
    return LiveMode::BackButtonText(info);
  }
};

}  // namespace

LIVE_MODE(SoloLiveMode, 0);

}  // namespace Game
