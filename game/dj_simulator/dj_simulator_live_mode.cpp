#include "game/dj_simulator/dj_simulator_live_mode.h"

#include "engine/core/log.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/club.h"
#include "game/app/network/common_filter.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_updates.h"
#include "game/app/save_data/dj_simulator_save_data.h"
#include "game/live/finish_again.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/solo_live_mode.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/masters/club/dj_simulator_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "shared/services/call_bases.h"
#include "shared/services/live_service.h"

namespace Game {
namespace {

/// A finished run of the DJ simulator, which comes to the results of a live without playing one, and goes back to
/// the club.
class DJSimulatorLiveMode : public SoloLiveMode {
 public:
  explicit DJSimulatorLiveMode(Ref<DJSimulatorSetlistMaster> setlist) : _setlist(std::move(setlist)) {}

  /// The server takes the voltage as the run opens, and gives it back to a run that ends without rewards. The device
  /// keeps the run until its finish is reported, so that a run left open is reported before the next one starts. A
  /// start whose answer cannot be right keeps nothing: the server gives back what it took at the next start. The run
  /// keeps its start's token, which the server answers from its record, for a finish refused under a play id spoilt
  /// on the way.
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override {
    const auto start = New<DJSimulatorStart>();
    start->VoltageUseCount = info->VoltageUseCount;
    start->DeckId = info->DeckId;
    start->SetlistId = _setlist ? _setlist->Id : 0;
    start->Token = CommonFilter::NewRequestToken();
    const auto lives = WithHeaders(ApiClient::Create<ILiveService>(), {{HeaderKeys::RequestToken, start->Token}});
    const auto answer = co_await AskAsync(lives, *start);
    if (!CanBeRight(*answer)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a DJ simulator run's start");
    const Ref<DJSimulatorSaveData> record = DJSimulatorSaveData::Current();
    record->PlayId = answer->PlayIdx;
    record->IsRehearsal = info->VoltageUseCount == 0;
    record->Start = start;
    // The run has opened on the server: a disk that refuses its record lets it play, and it lands once the disk takes
    // writes, as the songs that become current do.
    SaveDataWrite().Save(*record).CommitOrLater();
    Player::UpdateStocks(answer->AffectedStocks);
    Player::UpdateStamina(answer);
    co_return answer->PlayIdx;
  }

  /// The start's call, with whatever token `lives` carries.
  static Task<Ref<LiveStartResponse>> AskAsync(const ILiveService& lives, const DJSimulatorStart& start) {
    return lives.StartDJSimulatorAsync(start.VoltageUseCount, start.DeckId, start.SetlistId);
  }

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
  Task<> ReopenWayBackAsync(Ref<LiveStartInfo>) const override { return Routes::Club.OpenAsync(0, false); }

 private:
  Ref<DJSimulatorSetlistMaster> _setlist;
};

}  // namespace

Task<bool> TakeGivenDJSimulatorPlayIdAsync(Ref<DJSimulatorSaveData> record, std::string keptFinish) {
  const Ref<DJSimulatorStart> start = record->Start;
  if (!start) co_return false;
  const std::optional<std::int64_t> given = co_await AskStartAgainAsync<ILiveService>(
      start->Token, [start](const ILiveService& lives) { return DJSimulatorLiveMode::AskAsync(lives, *start); },
      [](const Ref<LiveStartResponse>& answer) { return SoloLiveMode::PlayIdxIfRight(answer); }, std::move(keptFinish));
  if (!given || *given == record->PlayId) co_return false;
  Log::Info(Format("dj simulator: the run's play id {0} came spoilt; the server gave {1}", record->PlayId, *given));
  record->PlayId = *given;
  record->Save();
  co_return true;
}

Ref<LiveMode> LiveModes::DJSimulator(Ref<DJSimulatorSetlistMaster> setlist) {
  return New<DJSimulatorLiveMode>(std::move(setlist));
}

}  // namespace Game
