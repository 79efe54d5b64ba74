#include "game/challenges/championship/championship_live_mode.h"

#include "game/app/api_client.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/term_filter.h"
#include "game/live/finish_again.h"
#include "game/live/live_start_info.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/text/challenges_championship_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/services/call_bases.h"
#include "shared/services/championship_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {

ChampionshipLiveMode::ChampionshipLiveMode(Ref<ChampionshipSetlistStatus> championshipInfo)
    : _championshipInfo(std::move(championshipInfo)) {
  if (!_championshipInfo) throw ArgumentError("a championship's live plays a set list");
}

std::optional<std::pair<std::string, std::string>> ChampionshipLiveMode::MusicInfo(const LiveStartInfo& info) const {
  const auto& name = ChampionshipInfo()->Master()->Name;
  if (!info.IsMedley() || name.IsAbsent()) return std::nullopt;
  return std::pair<std::string, std::string>{name, ""};
}

LiveRules ChampionshipLiveMode::Rules(const LiveStartInfo& info) const {
  LiveRules rules = SoloLiveMode::Rules(info);
  rules.BeginHP = LiveRules::EndlessHP;
  rules.ShowsHP = false;
  rules.FiresSkills = false;
  rules.Gauge = LiveGauge::TechnicalScore;
  rules.RetireQuestion = GameText::LiveChampionshipRetireConfirm.ToString();
  return rules;
}

/// The play is counted here, as the caution before it said, whether or not its group comes together. A start whose
/// answer never came whole, or came with a play id that cannot be right, may have counted it and placed the player in
/// a group, so the same start tapped again carries its token, which the server answers from its record. A live played
/// under a wrong id would only have its finish refused, and the day's play with it. The play of the day that the start
/// spent is what a finish refused for good is told to have cost, as the caution and the retire notice say.
Task<std::int64_t> ChampionshipLiveMode::StartAsync(Ref<LiveStartInfo> info) const {
  const auto service =
      WithHeaders(ApiClient::Create<IChampionshipService>(),
                  {{HeaderKeys::RequestToken, _unreadStart.TokenFor(std::to_string(ChampionshipInfo()->Id))}});
  const auto [playId, group] =
      co_await UnlessEventEndedAsync(service.StartAsync.Handling(TermEnded)(ChampionshipInfo()->Id));
  if (!CanBeRight(playId)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a championship's play id");
  _answeredStart = _unreadStart;
  // Kept beside the live's finish, which asks it again after the next sign-in.
  info->AnsweredStart = _unreadStart;
  _unreadStart.Read();
  _group = group;
  info->Spent = std::string(GameText::ChampionshipEntryRight) + "x1";
  co_return playId;
}

/// A finish that the server refuses may carry a play id that the start's answer had spoilt into another that reads as
/// right: the start, asked again with its token, is answered from the server's record, and the finish goes again with
/// the id that the server gave, so the day's play counts the live played. With the same id the refusal stands, put to
/// the player as every refusal is.
Task<Ref<LiveResult>> ChampionshipLiveMode::FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const {
  const auto championships = ApiClient::Create<IChampionshipService>();
  const int championshipId = ChampionshipInfo()->Id;
  co_await FinishOrAgainAsync<void>(
      request, ApiStatusCode::LiveAlreadyEnded,
      [championships, request](auto... codes) {
        return championships.FinishAsync.Handling(TermEnded, codes...)(request);
      },
      [token = _answeredStart.Token, championshipId] {
        return AskStartAgainAsync<IChampionshipService>(
            token, [championshipId](const IChampionshipService& service) { return service.StartAsync(championshipId); },
            [](const auto& answer) { return answer.first; }, "IChampionshipService/FinishAsync");
      });
  const auto result = New<LiveResult>();
  result->Cards = Cards(*info);
  co_return result;
}

std::optional<PackedCall> ChampionshipLiveMode::FinishCall(const LiveStartInfo&,
                                                           const Ref<LiveFinishRequest>& request) const {
  return ApiClient::Create<IChampionshipService>().FinishAsync.Packed(request);
}

std::optional<PackedCall> ChampionshipLiveMode::StartAgainCall(const LiveStartInfo&) const {
  if (_answeredStart.Token.empty()) return std::nullopt;
  return ApiClient::Create<IChampionshipService>().StartAsync.Packed(ChampionshipInfo()->Id);
}

ResultRules ChampionshipLiveMode::Results(const LiveStartInfo& info) const {
  ResultRules rules = SoloLiveMode::Results(info);
  rules.RecommendsSongs = false;
  rules.ShowsHighScore = false;
  rules.ListsCharts = false;
  rules.OnlyTechnicalScore = true;
  return rules;
}

int ChampionshipLiveMode::BestTechnicalScore(const LiveStartInfo&) const { return ChampionshipInfo()->HighScore; }

Ref<LiveMode> LiveModes::Championship(Ref<ChampionshipSetlistStatus> championshipInfo) {
  return New<ChampionshipLiveMode>(std::move(championshipInfo));
}

}  // namespace Game
