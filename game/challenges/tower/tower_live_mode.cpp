#include "game/challenges/tower/tower_live_mode.h"

#include <functional>

#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/term_filter.h"
#include "game/challenges/all_star/all_star_live_mode.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/challenges/all_star/tower_cutin_manager.h"
#include "game/live/finish_again.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/masters/challenges/tower_master.h"
#include "shared/services/api_status_code.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/tower_service.h"

namespace Game {
namespace {

/// A floor of the tower: the all-star deck against the floor's target score, every skill in deck order, and straight
/// back to the floors when it ends.
class TowerLiveMode : public AllStarDeckLiveMode {
 public:
  explicit TowerLiveMode(Ref<LiveStartTowerInfo> floor) : AllStarDeckLiveMode(floor), _floor(std::move(floor)) {}

  Map<int, int> ClubItems(const LiveStartInfo&) const override { return _floor->ClubItems(); }

  LiveRules Rules(const LiveStartInfo& info) const override {
    LiveRules rules = SoloLiveMode::Rules(info);
    rules.TargetScore = _floor->Master->TargetScore;
    rules.Gauge = LiveGauge::Target;
    rules.TopRank = ScoreRank::S;
    rules.KeepsSkillOrder = true;
    rules.FiresEverySkill = true;
    rules.ShowsComboCutins = false;
    rules.CutinManager = TowerCutinManager::TemplatePath;
    rules.MakesNotesAtOnce = true;
    rules.RetiresFreely = true;
    return rules;
  }

  LiveEnding EndingOf(const LiveStartInfo& info, const ScoreData& score) const override {
    return score.Score >= _floor->Master->TargetScore ? LiveEnding::MissionSuccess : LiveEnding::MissionFailed;
  }

  /// The server's answer is the play's id itself; the tower spends nothing of the player's. An id that cannot be right
  /// is refused before the floor plays, since its finish would be refused after it. The start keeps its token, which
  /// the server answers from its record: the same start tapped again, and the finish of a floor whose id came spoilt
  /// into another that reads as right, are answered with the floor's own.
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override {
    const auto request = _floor->ToRequest(info->ChartIds().First());
    const std::string body(AsText(MessagePack::Serialize(request)));
    const auto towers =
        WithHeaders(ApiClient::Create<ITowerService>(), {{HeaderKeys::RequestToken, info->UnreadStart.TokenFor(body)}});
    const std::int64_t playId = co_await UnlessEventEndedAsync(towers.StartAsync.Handling(TermEnded)(request));
    if (!CanBeRight(playId)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a tower floor's play id");
    info->AnsweredStart = info->UnreadStart;
    info->UnreadStart.Read();
    co_return playId;
  }

  /// A finish that the server refuses may carry a play id that the start's answer had spoilt into another that reads
  /// as right: it goes again with the id that the start asked again is answered with, so the floor counts. With the
  /// same id the refusal stands, put to the player as every refusal is.
  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override {
    const auto towers = ApiClient::Create<ITowerService>();
    const auto [inventory, record] = co_await FinishOrAgainAsync<std::pair<Ref<Inventory>, Ref<ClearInfo>>>(
        request, ApiStatusCode::LiveAlreadyEnded,
        [towers, request](auto... codes) { return towers.FinishAsync.Handling(TermEnded, codes...)(request); },
        [info] {
          const auto start = RequestOf<TowerStartRequest>(info->AnsweredStart);
          return AskStartAgainAsync<ITowerService>(
              info->AnsweredStart.Token, [start](const ITowerService& floors) { return floors.StartAsync(start); },
              std::identity(), "ITowerService/FinishAsync");
        });
    co_return ChartResult(*info, _floor->ValidCards(), record, inventory);
  }

  std::optional<PackedCall> FinishCall(const LiveStartInfo&, const Ref<LiveFinishRequest>& request) const override {
    return ApiClient::Create<ITowerService>().FinishAsync.Packed(request);
  }

  std::optional<PackedCall> StartAgainCall(const LiveStartInfo& info) const override {
    const auto start = RequestOf<TowerStartRequest>(info.AnsweredStart);
    if (!start) return std::nullopt;
    return ApiClient::Create<ITowerService>().StartAsync.Packed(start);
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.LeavesAtOnce = true;
    rules.ShowsHighScore = false;
    rules.ShowsScoreRank = false;
    return rules;
  }

  void OnBackOffered(const LiveResultData& data) const override { _floor->ShowRewardPopup(data.LiveModel->Score()); }

 private:
  Ref<LiveStartTowerInfo> _floor;
};

}  // namespace

Ref<LiveMode> LiveModes::Tower(Ref<LiveStartTowerInfo> floor) { return New<TowerLiveMode>(std::move(floor)); }

}  // namespace Game
