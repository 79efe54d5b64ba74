#include "game/dj_simulator/dj_simulator_live_mode.h"

#include "game/app/links/routes/club.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/solo_live_mode.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"

namespace Game {
namespace {

/// A finished run of the DJ simulator, which comes to the results of a live without playing one, and goes back to
/// the club.
class DJSimulatorLiveMode : public SoloLiveMode {
 public:
  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    return rules;
  }

  Task<> OnExperienceShownAsync(Ref<LiveResultData> data) const override {
    co_await LiveResultCommonModule::ShowDJSimulatorAchievePopupAsync(*data);
  }

  const Type* BackScene(const LiveStartInfo&) const override { return Routes::Club.SceneType(); }
  std::string BackButtonText(const LiveStartInfo&) const override { return GameText::ToClub; }
};

}  // namespace

Ref<LiveMode> LiveModes::DJSimulator() { return New<DJSimulatorLiveMode>(); }

}  // namespace Game
