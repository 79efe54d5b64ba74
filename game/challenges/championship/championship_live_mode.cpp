#include "game/challenges/championship/championship_live_mode.h"

#include "game/app/api_client.h"
#include "game/app/term_filter.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/text/challenges_championship_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/services/championship_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {
namespace {

/// A set list of the championship, judged by its technical score alone: no life to lose and no skills.
class ChampionshipLiveMode : public SoloLiveMode {
 public:
  std::optional<std::pair<std::string, std::string>> MusicInfo(const LiveStartInfo& info) const override {
    const auto& name = info.ChampionshipInfo->Master()->Name;
    if (!info.IsMedley() || name.IsAbsent()) return std::nullopt;
    return std::pair<std::string, std::string>{name, ""};
  }

  LiveRules Rules(const LiveStartInfo& info) const override {
    LiveRules rules = SoloLiveMode::Rules(info);
    rules.BeginHP = LiveRules::EndlessHP;
    rules.ShowsHP = false;
    rules.FiresSkills = false;
    rules.Gauge = LiveGauge::TechnicalScore;
    rules.RetireQuestion = GameText::LiveChampionshipRetireConfirm.ToString();
    return rules;
  }

  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override {
    co_await UnlessEventEndedAsync(ApiClient::Create<IChampionshipService>().FinishAsync.Handling(TermEnded)(request));
    const auto result = New<LiveResult>();
    result->Cards = Cards(*info);
    co_return result;
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.ShowsHighScore = false;
    rules.ListsCharts = false;
    rules.OnlyTechnicalScore = true;
    return rules;
  }

  std::string BackButtonText(const LiveStartInfo&) const override { return "課題曲選択へ"; }

  int BestTechnicalScore(const LiveStartInfo& info) const override { return info.ChampionshipInfo->HighScore; }
};

}  // namespace

Ref<LiveMode> LiveModes::Championship() { return New<ChampionshipLiveMode>(); }

}  // namespace Game
