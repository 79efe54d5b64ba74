#include "game/challenges/grade/grade_live_mode.h"

#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/missions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_songs.h"
#include "game/app/term_filter.h"
#include "game/challenges/grade/grade_data.h"
#include "game/challenges/grade/grade_live_result_detail_popup.h"
#include "game/live/finish_again.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/text/challenges_grade_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "shared/services/call_bases.h"
#include "shared/services/grade_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {

namespace {

/// A chart of a graded run: the run's charts one after another on one life, which each evaluation raises or lowers
/// by the grade's rates. The run keeps a total of all its lives.
class GradeLiveMode : public SoloLiveMode {
 public:
  explicit GradeLiveMode(Ref<GradeMusicListMaster> grade) : _gradeMaster(std::move(grade)) {
    if (!_gradeMaster) throw ArgumentError("a graded live plays a grade");
  }

  PassiveSkillData PassiveSkills(const LiveStartInfo&) const override { return PassiveSkillData(); }

  std::optional<std::pair<std::string, std::string>> MusicInfo(const LiveStartInfo& info) const override {
    if (!info.IsMedley() || _gradeMaster->Name.IsAbsent()) return std::nullopt;
    return std::pair<std::string, std::string>{_gradeMaster->Name, ""};
  }

  LiveRules Rules(const LiveStartInfo& info) const override {
    LiveRules rules = SoloLiveMode::Rules(info);
    rules.BeginHP = GradeData::Current()->Life;
    rules.MaxHP = _gradeMaster->MaxHP;
    rules.LifeRates = _gradeMaster->EvaluationRate;
    rules.EndsWithoutLife = true;
    rules.ScoresPassiveSkills = false;
    rules.KeepsSkillOrder = true;
    rules.FiresSkills = false;
    return rules;
  }

  Ref<LiveModel> RunTotal(const LiveStartInfo&) const override { return GradeData::Current()->LiveModel; }

  void OnPrepared(const LiveStartInfo&) const override {
    const auto run = GradeData::Current();
    run->LiveModel->RefleshBaseScore(run->MusicCount);
    GradeData::SaveDiscovery();
  }

  /// Each chart's start is chained to the one before by the run's play id, which the server answers anew. An id that
  /// cannot be the run's next (one that no server can have given, or the one before) is refused before the chart plays,
  /// since its finish would be refused after it. The run keeps the id before, and the same start tapped again carries
  /// the same token, since the server has moved its run on to this chart already and answers that start from its
  /// record.
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override {
    const auto run = GradeData::Current();
    const auto request = New<GradeStartRequest>();
    request->PlayId = run->PlayId;
    request->GradeId = _gradeMaster->Id;
    request->ChartId = info->ChartIds().First();
    request->DeckId = info->DeckId;
    const std::string body(AsText(MessagePack::Serialize(request)));
    const auto service =
        WithHeaders(ApiClient::Create<IGradeService>(), {{HeaderKeys::RequestToken, info->UnreadStart.TokenFor(body)}});
    const std::int64_t playId = co_await UnlessEventEndedAsync(service.StartAsync.Handling(TermEnded)(request));
    if (!CanBeRight(playId) || playId == request->PlayId) {
      co_await ErrorHandlingFilter::RefuseAnswerAsync("a graded run's play id");
    }
    info->AnsweredStart = info->UnreadStart;
    info->UnreadStart.Read();
    run->PlayId = playId;
    co_return playId;
  }

  /// The play id that the server gave the chart's start, asked again with its token and its request; none when it
  /// is the run's id before.
  static Task<std::optional<std::int64_t>> GivenPlayIdAsync(const LiveStartInfo& info) {
    const auto request = RequestOf<GradeStartRequest>(info.AnsweredStart);
    return AskStartAgainAsync<IGradeService>(
        info.AnsweredStart.Token, [request](const IGradeService& grades) { return grades.StartAsync(request); },
        [before = request ? request->PlayId : 0](std::int64_t playId) { return playId == before ? 0 : playId; },
        "IGradeService/FinishAsync");
  }

  void OnPlayStarted(const LiveStartInfo&, const Ref<LiveModel>& model) const override {
    GradeData::Current()->LiveModels[GradeData::Current()->MusicCount] = model;
  }

  void OnPlayEnded(const LiveStartInfo&, const LiveModel& model) const override {
    GradeData::Current()->Life = model.HP();
  }

  /// Only a chart that keeps the life is recorded. A finish that the server refuses may carry a play id that the
  /// start's answer had spoilt into another that reads as right: the start, asked again with its token, is answered
  /// from the server's record, and the finish goes again with the id that the server gave, which the run keeps. With
  /// the same id the refusal stands, put to the player as every refusal is.
  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override {
    Ref<ClearInfo> record = Player::Songs().FindClearInfo(info->ChartIds().First());
    if (request->ScoreData.Hp > 0) {
      const auto grades = ApiClient::Create<IGradeService>();
      record = co_await FinishOrAgainAsync<Ref<ClearInfo>>(
          request, ApiStatusCode::LiveAlreadyEnded,
          [grades, request](auto... codes) { return grades.FinishAsync.Handling(TermEnded, codes...)(request); },
          [info] { return GivenPlayIdAsync(*info); });
      GradeData::Current()->PlayId = request->PlayIdx;
    }
    co_return ChartResult(*info, Cards(*info), record);
  }

  /// None for a chart that ended without life, which is not recorded.
  std::optional<PackedCall> FinishCall(const LiveStartInfo&, const Ref<LiveFinishRequest>& request) const override {
    if (request->ScoreData.Hp <= 0) return std::nullopt;
    return ApiClient::Create<IGradeService>().FinishAsync.Packed(request);
  }

  std::optional<PackedCall> StartAgainCall(const LiveStartInfo& info) const override {
    const auto request = RequestOf<GradeStartRequest>(info.AnsweredStart);
    if (!request) return std::nullopt;
    return ApiClient::Create<IGradeService>().StartAsync.Packed(request);
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.ShowsHighScore = false;
    rules.ShowsHome = false;
    return rules;
  }

  bool EndsRun(const LiveStartInfo&) const override { return GradeData::IsEnd(); }
  /// The grade's charts, of which a hidden one stays a secret until the player has reached it once.
  std::optional<RunSummary> Run(const LiveStartInfo&) const override {
    const auto run = GradeData::Current();
    RunSummary summary{.Label = "GRADE", .Current = run->MusicCount, .Survived = run->Life > 0};
    const Ref<GradeMusicListMaster> grade = run->GradeMaster;
    if (!grade) return summary;
    // The furthest chart that the player has ever reached in the grade.
    const int unlockedCount = GradeSaveData::Current()->GetDiscovered(grade->Id);
    summary.Title = grade->Name;
    summary.Charts = grade->Charts.Select([](int id) { return ChartMaster::Get(id); });
    summary.AreSecret = summary.Charts.SelectIndexed([&](const Ref<ChartMaster>&, int index) {
      return GradeLiveResultDetailPopup::IsSecret(*grade, index, unlockedCount);
    });
    return summary;
  }
  /// Every chart of the run just ended, with the scores of those played.
  Task<> ShowRunDetailAsync(ScoreViewType type) const override { return Routes::GradeResultDetail.OpenAsync(type); }
  /// A run that is over is shared under the grade's name.
  std::optional<ResultShare> Share(const LiveResultData& data) const override {
    const Ref<GradeMusicListMaster> grade = GradeData::Current()->GradeMaster;
    if (data.IsMedley() || !GradeData::IsEnd() || !grade) return std::nullopt;
    return ResultShare{GameText::ShareGradeResult, "[GRADE]" + grade->Name};
  }
  bool EndsAtScore(const LiveResultData&) const override { return GradeData::IsEnd(); }

  /// A run that keeps its life goes on to its next chart; one that is over shows its experience.
  Task<bool> GoOnFromScoreAsync(Ref<LiveResultData>) const override {
    if (GradeData::IsEnd()) co_return false;
    co_await Routes::GradeNextLive.OpenAsync();
    co_return true;
  }

  std::string BackButtonText(const LiveStartInfo& info) const override {
    return LeadsBackTo(info, Routes::MissionTop) ? GameText::ToGradeSelect : SoloLiveMode::BackButtonText(info);
  }
  Task<> ReopenWayBackAsync(Ref<LiveStartInfo> info) const override {
    if (LeadsBackTo(*info, Routes::MissionTop)) co_await Routes::MissionTop.OpenAsync();
  }

 private:
  Ref<GradeMusicListMaster> _gradeMaster;
};

}  // namespace

Ref<LiveMode> LiveModes::Grade(Ref<GradeMusicListMaster> grade) { return New<GradeLiveMode>(std::move(grade)); }

}  // namespace Game
