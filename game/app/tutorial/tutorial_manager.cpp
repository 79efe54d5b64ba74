#include "game/app/tutorial/tutorial_manager.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/download/download_module.h"
#include "game/app/event_tracker.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/links/routes/missions.h"
#include "game/app/links/routes/story.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/return_to_title.h"
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/music_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/adv/adv_starter.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/sound/bgm_player.h"
#include "shared/objects/action_codes.h"
#include "shared/objects/episode.h"
#include "shared/services/system_service.h"
#include "shared/services/user_service.h"

namespace Game {
namespace {

using enum TutorialActionType;

/// The data download that runs behind the beginner tutorial, from game start to its close: a completed task when none
/// was started, and what cancels it.
struct BackgroundDownload {
  Task<> _downloadTask;
  CancellationTokenSource _downloadTaskCanceller;
};

BackgroundDownload& Download() {
  static auto& download = *new BackgroundDownload;
  return download;
}

TutorialPhase CurrentPhase() { return Player::Profile().TutorialPhase(); }

Task<> ReportAsync(TutorialActionType action, int property = 0) {
  return TutorialActionId::SendTutorialActionAsync(action, property);
}

/// Phases only move on, so the server answers the step reported or a later one, and the end only to the end reported.
/// An end that this step did not bring is for the title's start to learn from the server.
bool Follows(TutorialPhase reported, TutorialPhase reached) {
  constexpr TutorialPhase End = TutorialPhase::None;
  return reached == reported || (reported != End && reached != End && reached > reported);
}

Task<> LoadHomeAsync() { return Routes::Home.OpenAsync(); }

Task<> LoadOwnClubAsync() { return Routes::Club.OpenAsync(0, false); }

Task<> OfferDownloadAsync() {
  co_await TutorialManager::CancelDownloadAsync();
  const Array<DownloadFile> files = RevisionManager::Instance->GetUpdateBatchFiles();
  const int64_t size = TotalSize(files);
  if (size == 0) co_return;

  const std::string question = GameText::DownloadDataDuringTutorial.Format(ToMB(size));
  const bool agrees = co_await ShowConfirmAsync(question, GameText::Later);
  co_await ReportAsync(PlayTutorialWithDownload, agrees ? 0 : 1);
  if (!agrees) co_return;
  BackgroundDownload& download = Download();
  download._downloadTask = DownloadModule::DownloadAsync(files, 1, false, download._downloadTaskCanceller.Token());
}

Task<> BeginFirstLiveAsync() {
  SoundPlayer::BGM()->Stop();
  co_await TutorialManager::PlayAdvAsync();
  co_await ReportAsync(ReadFirstStory);
  const auto musicIds = TutorialMusicMaster::Where([](const auto& song) {
                          return song->IsValidTerm();
                        }).OrderBy([](const auto& song) {
                            return song->Order;
                          }).Select([](const auto& song) { return song->Id; });
  co_await Routes::SingleMusicSelect.OpenAsync(musicIds, ChartDifficulty::Easy);
}

}  // namespace

bool TutorialManager::IsTutorial() {
  return Player::IsSignedIn() && CurrentPhase() != TutorialPhase::None &&
         CurrentPhase() != TutorialPhase::FinishBeginning;
}

bool TutorialManager::IsBeginnerTutorial() {
  return IsTutorial() && !TutorialPhaseExtensions::IsMainTutorialEnded(CurrentPhase());
}

void TutorialManager::UpdatePhase(TutorialPhase phase) {
  Player::SetTutorialPhase(TutorialPhaseExtensions::Update(CurrentPhase(), phase));
  if (phase == TutorialPhase::None) EventTracker::SendEvent("T3_TUTORIAL_COMPLETE");
  if (phase == TutorialPhase::FinishNameInput) EventTracker::SendEvent("T2_REGISTER");
}

Task<> TutorialManager::UpdateServerPhaseAsync(TutorialPhase phase) {
  const auto report = co_await ApiClient::Create<IUserService>().ProcessTutorialPhaseAsync(phase).Settled();
  // The server may have taken the step whatever became of its answer, and the screen that asked would stay on a step
  // that is past, with no way on: once the request pipeline has told the player, the title's start asks again.
  if (report.FailureAs<RpcException>()) {
    if (!IsReturningToTitle()) ReturnToTitle();
    throw OperationCanceled();
  }
  const TutorialPhase reached = report.Result();
  // A phase that the game does not know, or one that does not follow the step, as only a damaged answer gives, would
  // send every later step astray.
  if (!IsDefined(reached) || !Follows(phase, reached)) {
    co_await ErrorHandlingFilter::RefuseAnswerAndReturnAsync(Format("a tutorial phase of {0}", ToInt(reached)));
  }
  UpdatePhase(reached);
}

Task<> TutorialManager::PlayAdvAsync(TutorialAdvSubId subId, bool forcePlay) {
  if (!IsTutorial() && !forcePlay) return {};
  // A scene left while its story part plays, as a link may leave it, hands that part on to the next scene's opening.
  if (ADV::ADVInstanceManager::Current()) return {};
  const int id = ToInt(CurrentPhase()) * 10'000 + static_cast<int>(subId);
  // A step of the tutorial has a story where the content gives it one.
  if (!EpisodeMaster::GetOrDefault({EpisodeCategory::Tutorial, id})) return {};
  return Routes::PlayEpisode.OpenAsync(Episode::Create(EpisodeCategory::Tutorial, id, EpisodeStatus::ReadCompleted));
}

Task<> TutorialManager::StartGameAsync() {
  if (CurrentPhase() < TutorialPhase::FinishBeginning) co_await OfferDownloadAsync();
  switch (CurrentPhase()) {
    case TutorialPhase::Start: co_await Routes::NameInput.OpenAsync(); [[fallthrough]];
    case TutorialPhase::FinishNameInput: co_return co_await BeginFirstLiveAsync();
    case TutorialPhase::FinishLive: co_return co_await OnFinishLiveAsync();
    case TutorialPhase::FinishGacha:
    case TutorialPhase::FinishChangeDeck: co_return co_await Routes::BeginnersMission.OpenAsync();
    case TutorialPhase::StartClub:
    case TutorialPhase::FinishCustomize:
    case TutorialPhase::FinishSetlist: co_return co_await LoadOwnClubAsync();
    default: co_return co_await LoadHomeAsync();
  }
}

Task<> TutorialManager::OnFinishLiveAsync() {
  if (CurrentPhase() != TutorialPhase::FinishLive) co_return;
  co_await PlayAdvAsync();
  co_await ReportAsync(ReadStoryAssistConfig);
  co_await UpdateServerPhaseAsync(TutorialPhase::FinishAssistOption);
  LoadHomeAsync().Forget();
  throw OperationCanceled();
}

void TutorialManager::OnLoadClubTutorialScene() {
  if (CurrentPhase() != TutorialPhase::FinishBeginning) return;
  LoadOwnClubAsync().Forget();
  throw OperationCanceled();
}

Task<> TutorialManager::FinishBeginningAsync() {
  co_await UpdateServerPhaseAsync(TutorialPhase::FinishBeginning);
  co_await PlayAdvAsync(TutorialAdvSubId::Default, /*forcePlay=*/true);
  co_await TipsPopUp::ShowAsync(GameText::Help, "ondemand/tips/FinishBeginningTutorial_{0:00}.jpg", /*forceRead=*/true);
  {
    const auto block = InputBlockController::BlockWhileHeld();
    co_await CancelDownloadAsync();
  }
  // The next answer's revision check now fetches whatever is still missing.
  RevisionManager::Instance->UpdateFilter({});
  co_await ReportAsync(ReadStoryAfterGacha);
  EventTracker::SendEvent("T1_DOWNLOAD");
  co_await ApiClient::Create<ISystemService>().PingAsync();
  co_await LoadHomeAsync();
}

Task<> TutorialManager::CancelDownloadAsync() {
  const BackgroundDownload download = std::exchange(Download(), {});
  download._downloadTaskCanceller.Cancel();
  (co_await download._downloadTask.Settled()).Forget();
}

}  // namespace Game
