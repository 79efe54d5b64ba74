#include "game/story/adv_player.h"

#include "engine/core/failures.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "engine/rpc/rpc_exception.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/app/api_client.h"
#include "game/app/download/download_module.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/links/routes/story.h"
#include "game/app/player_episodes.h"
#include "game/app/player_updates.h"
#include "game/app/save_data/adv_user_config_save_data.h"
#include "game/app/song_select_purpose.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/live_start_info.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/story/adv_live_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/story/adv_commands_zvn.h"
#include "game/story/adv_live_info.h"
#include "game/story/adv_starter_zvn.h"
#include "game/story/chapter_select/chapter_select_presenter.h"
#include "game/story/live/story_live_mode.h"
#include "game/story/read_episode_confirm_popup.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_scene_player.h"
#include "pumice/adv/adv_sound_manager.h"
#include "pumice/config.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/bgm_player.h"
#include "shared/objects/action_codes.h"
#include "shared/services/api_status_code.h"
#include "shared/services/episode_service.h"

namespace Game {

using namespace Pumice::ADV;
using Shared::IEpisodeService;

namespace {

/// Ends a run whose story has handed over to its live; it never leaves the player.
struct ADVLiveStartException : std::exception {};

std::string VoicePath(const Episode& episode) {
  return Format("plain/{0}/{1}.acb", ADVFolderPath::VoiceFolderPath, episode.ScenarioResourceName());
}

std::string ScriptPath(const Episode& episode) {
  return Format("{0}/{1}{2}", ADVFolderPath::ScenarioDataFolderPath, episode.ScenarioResourceName(),
                Config::Instance().ScenarioFileExtension);
}

/// An episode whose master row says that it has no voice has no voice file either. One without a row may have one.
bool IsVoiceless(const Ref<EpisodeMaster>& master) { return master && !master->HasVoice; }

Array<DownloadFile> WithoutVoices(Array<DownloadFile> files) {
  files.RemoveAll([](const DownloadFile& file) { return AdvHelper::IsVoiceResource(file.Path); });
  return files;
}

/// A story's episode from a link, "adv:category,id", asked first as on its own screen.
Task<> OpenEpisodeAsync(Route::Parameters parameters) {
  const auto category = static_cast<EpisodeCategory>(ParseInt(parameters.ElementAtOrDefault(0)));
  const int id = ParseInt(parameters.ElementAtOrDefault(1));
  if (!EpisodeMaster::GetOrDefault({category, id})) {
    co_return co_await ShowMessageAsync("このエピソードは読めません。");
  }
  co_await AdvPlayer::PlayWithConfirmPopupAsync({Player::Episodes().GetOrCreateEpisode(category, id)});
}

const Route episodeRoute("adv", &OpenEpisodeAsync);
const Route playRoute(Routes::PlayEpisode,
                      [](Ref<Episode> episode) { return AdvPlayer::PlayImmediatelyAsync(episode); });
const Route readRoute(Routes::ReadEpisodes, &AdvPlayer::PlayWithConfirmPopupAsync);

/// A story's live: its one song, from the easiest chart, played by the story's own unit. It can only be played or,
/// once read, skipped, and its movie plays if the story asks for it.
class StoryLivePurpose : public SongSelectPurpose {
 public:
  explicit StoryLivePurpose(Ref<ADVLiveInfo> live) : _live(std::move(live)) {}

  Array<int> Songs() const override { return {_live->Master->MusicId}; }
  bool CanGoBack() const override { return false; }
  bool CanSkip() const override { return _live->IsAlreadyRead; }
  Task<> SkipAsync() const override { return AdvPlayer::ResumeAfterLiveAsync(_live); }
  bool ForcesMovie() const override { return _live->Master->IsMVOn; }
  bool IsStoryLive() const override { return true; }
  Ref<LiveMode> Mode() const override { return LiveModes::Story(_live); }
  const Destination<Ref<LiveStartInfo>>* DeckSelect() const override { return &Routes::StoryLiveDeckSelect; }

 private:
  Ref<ADVLiveInfo> _live;
};

/// A story whose script the server does not serve: it cannot be read until the server has it.
class UnservedStoryError : public Error {
 public:
  explicit UnservedStoryError(const Episode& episode)
      : Error("The server serves no script for the story " + episode.ScenarioResourceName() + "."),
        Title(episode.Master() ? std::string(episode.Master()->Title) : std::string()) {}

  std::string Title;
};

/// Awaits the preparation of a story: none when it is ready, or the title of the story whose script is not served.
Task<std::optional<std::string>> UnservedStoryOfAsync(Task<> preparation) {
  const auto prepared = co_await std::move(preparation).Settled();
  const auto* unserved = prepared.FailureAs<UnservedStoryError>();
  if (!unserved) {
    prepared.Result();
    co_return std::nullopt;
  }
  Log::Warning(unserved->what());
  co_return unserved->Title;
}

/// The screen that offered the story stays, and the story stays unread, to be tried again.
Task<> TellUnreadableAsync(std::string title) {
  co_await Popup("確認").ShowOkPopupAsync(GameText::EpisodeUnreadable.Format(title));
}

}  // namespace

bool AdvHelper::IsVoiceResource(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash != std::string::npos && path.substr(0, slash) == "plain/" + std::string(ADVFolderPath::VoiceFolderPath);
}

bool AdvPlayer::EpisodeResourceManager::HasVoice() const {
  const auto master = _episodes.First()->Master();
  return master && master->HasVoice;
}

Task<> AdvPlayer::EpisodeResourceManager::CalculateAsync() {
  Set<std::string> paths;
  for (const auto& episode : _episodes) paths.AddRange((co_await GetEpisodeRequiredResourcesAsync(episode)).Items());
  auto files = RevisionManager::Instance->GetNeedsDownloadFiles(paths.Items());
  _withVoiceSize = TotalSize(files);
  _withoutVoiceSize = TotalSize(WithoutVoices(files));
  _downloadFiles = std::move(files);
}

void AdvPlayer::EpisodeResourceManager::RemoveVoiceResources() {
  if (_downloadFiles) _downloadFiles = WithoutVoices(*_downloadFiles);
}

Task<Set<std::string>> AdvPlayer::GetEpisodeRequiredResourcesAsync(Ref<Episode> episode) {
  // Without its script a story has nothing to play; it is told before anything is offered or fetched for it.
  if (!RevisionManager::Instance->ServerItems().ContainsKey(ScriptPath(*episode))) throw UnservedStoryError(*episode);
  co_await RevisionManager::Instance->DownloadAsync(ScriptPath(*episode));
  auto paths = co_await ADVScenePlayer::GetRequiredResourceListAsync(episode->ScenarioResourceName());
  const auto master = episode->Master();
  if (!IsVoiceless(master)) paths.Add(VoicePath(*episode));
  const auto live = master && master->ADVLiveID > 0 ? ADVLiveMaster::GetOrDefault(master->ADVLiveID) : nullptr;
  const auto song = live && live->IsMVOn ? MusicMaster::GetOrDefault(live->MusicId) : nullptr;
  if (song && !RevisionManager::Instance->GetNeedsDownloadFiles({song->MoviePath()}).IsEmpty()) {
    paths.Add(song->MoviePath());
  }
  co_return paths;
}

Task<bool> AdvPlayer::PlayWithConfirmPopupAsync(Array<Ref<Episode>> episodes, bool skipCompleteReadingRequest) {
  if (episodes.IsEmpty()) co_return false;
  const auto first = episodes.First();
  const auto single = New<EpisodeResourceManager>(Array<Ref<Episode>>{first});
  const auto continuous = episodes.Count() > 1 ? New<EpisodeResourceManager>(episodes) : nullptr;
  const auto master = first->Master();
  // The first story is made ready before it is offered, so that one that cannot be read is told instead.
  std::optional<std::string> unserved;
  {
    const auto block = InputBlockController::BlockWhileHeld();
    const auto loading = InSceneLoading::ShowWithUsing();
    unserved = co_await UnservedStoryOfAsync(single->CalculateAsync());
  }
  if (unserved) {
    co_await TellUnreadableAsync(*unserved);
    co_return false;
  }
  const auto confirm = co_await PopupCreator::CreateAsync<ReadEpisodeConfirmPopup>();
  const auto playType = co_await confirm->ShowAsync(master ? std::string(master->Title) : std::string(),
                                                    continuous != nullptr, single, continuous);
  if (playType == ReadEpisodeConfirmPopup::PlayType::Cancel) co_return false;

  const bool withoutVoice = playType == ReadEpisodeConfirmPopup::PlayType::WithoutVoice;
  const auto chosen = confirm->ChosenSource();
  const auto played = confirm->IsContinuouslyPlay() ? episodes : Array<Ref<Episode>>{first};
  const auto links = DeepLinkManager::Hold();
  {
    // The popup's own count may have failed or never run for the chosen list.
    const auto block = InputBlockController::BlockWhileHeld();
    if (!chosen->IsDownloadFilesSet()) {
      const auto loading = InSceneLoading::ShowWithUsing();
      unserved = co_await UnservedStoryOfAsync(chosen->CalculateAsync());
    }
  }
  if (unserved) {
    co_await TellUnreadableAsync(*unserved);
    co_return false;
  }
  if (withoutVoice) chosen->RemoveVoiceResources();
  co_await DownloadModule::DownloadAsync(chosen->DownloadFiles(), DownloadModule::WorkerCount, true);
  if (TutorialManager::IsBeginnerTutorial()) {
    // The choice, and the fifth digit from the right of the episode's id.
    TutorialActionId::SendTutorialActionAsync(TutorialActionType::ReadUnitStory,
                                              static_cast<int>(playType) + 10 * ((first->Id % 100000) / 10000))
        .Forget();
  }
  co_await PlayAsync(played, withoutVoice, skipCompleteReadingRequest, std::nullopt);
  co_return true;
}

Task<> AdvPlayer::PlayImmediatelyAsync(Ref<Episode> episode, bool skipCompleteReadingRequest) {
  std::optional<std::string> unserved;
  {
    const auto block = InputBlockController::BlockWhileHeld();
    const auto loading = InSceneLoading::ShowWithUsing();
    const auto resources = New<EpisodeResourceManager>(Array<Ref<Episode>>{episode});
    unserved = co_await UnservedStoryOfAsync(resources->CalculateAsync());
    if (!unserved)
      co_await DownloadModule::DownloadAsync(resources->DownloadFiles(), DownloadModule::WorkerCount, false);
  }
  if (unserved) co_return co_await TellUnreadableAsync(*unserved);
  co_await PlayAsync({episode}, false, skipCompleteReadingRequest, std::nullopt);
}

Task<> AdvPlayer::PlayImmediatelyAsync(Array<Ref<Episode>> episodes, bool withoutVoice, bool skipCompleteReadingRequest,
                                       std::function<Task<>()> onFinishTask,
                                       std::optional<Array<Ref<Reward>>> alreadyGotRewards) {
  const auto links = DeepLinkManager::Hold();
  std::optional<std::string> unserved;
  {
    const auto block = InputBlockController::BlockWhileHeld();
    const auto loading = InSceneLoading::ShowWithUsing();
    const auto resources = New<EpisodeResourceManager>(episodes);
    unserved = co_await UnservedStoryOfAsync(resources->CalculateAsync());
    if (!unserved && withoutVoice) resources->RemoveVoiceResources();
    if (!unserved)
      co_await DownloadModule::DownloadAsync(resources->DownloadFiles(), DownloadModule::WorkerCount, false);
  }
  if (unserved) co_return co_await TellUnreadableAsync(*unserved);
  co_await PlayAsync(episodes, withoutVoice, skipCompleteReadingRequest, std::move(alreadyGotRewards));
  if (onFinishTask) co_await onFinishTask();
}

Task<> AdvPlayer::PlayAsync(Array<Ref<Episode>> episodes, bool withoutVoice, bool skipCompleteReadingRequest,
                            std::optional<Array<Ref<Reward>>> alreadyGotRewards) {
  ADVPlayParams& params = ADVPlayParams::Instance();
  params.UserConfig = ADVUserConfigSaveData::Load()->UserConfig;
  const auto bgm = SoundPlayer::BGM();
  const std::optional<Pumice::BGMPlayer::CueInfo> sceneMusic =
      bgm->GetStatus() == AudioPlayerStatus::Playing ? std::optional(bgm->CurrentCue()) : std::nullopt;
  params.BgmPlayer = bgm;
  _currentEpisodes = episodes;
  _isWithoutVoice = withoutVoice;
  _runRewards = alreadyGotRewards.value_or(Array<Ref<Reward>>());
  _rewards = _runRewards;
  const auto keeper = Resources::Instantiate("ADVKeeper");
  DontDestroyOnLoad(keeper);
  // The cover outlives scene changes, so it goes however the run ends: also when the scene that started the run goes
  // during the rewards, as on a return to the title, which would otherwise find the story's last picture over it.
  Disposable cover([keeper] { keeper->Destroy(); });
  _keeperImage = keeper->FindChild("Cover")->GetComponent<RawImage>();

  const auto run = co_await [](Array<Ref<Episode>> episodes, bool withoutVoice, bool skip) -> Task<> {
    for (const auto& episode : episodes) {
      co_await PlayEpisodeAsync(episode, withoutVoice, skip);
      const auto master = episode->Master();
      // The story has handed over to its live, which plays the rest of the run afterwards.
      if (master && master->ADVLiveID > 0 && !episode->GoToAfterCommandType) throw ADVLiveStartException();
    }
  }(episodes, withoutVoice, skipCompleteReadingRequest)
                                                                                                  .Settled();

  // The request pipeline has explained a refusal, and an ended term has been told and gone home.
  if (run.FailureAs<RpcException>()) Routes::Home.OpenAsync().Forget();
  // What the run has won is shown when the story ends after its live.
  const bool handedOver = run.FailureAs<ADVLiveStartException>() != nullptr;
  if (handedOver) _runRewards.Clear();
  _currentPlayingSummerClothMaster = nullptr;
  bgm->SetFadeTime(500);
  bgm->SetVolume(1);
  if (sceneMusic) bgm->Play(*sceneMusic);
  params.BgmPlayer = nullptr;
  co_await RewardListPopup::ShowAsync(GameText::EpisodeBonus, GameText::RewardReceived, _runRewards);
  cover.Dispose();
  if (run.IsCanceled()) run.Result();
  // The story log names the file, scene and line; the player is told that the story cannot be read.
  if (run.IsFaulted() && !run.FailureAs<RpcException>() && !handedOver) {
    Failures::Report(run.Failure());
    co_await Popup("確認").ShowOkPopupAsync("ストーリーを再生できませんでした。");
  }
}

Task<> AdvPlayer::PlayEpisodeAsync(Ref<Episode> episode, bool withoutVoice, bool skipCompleteReadingRequest) {
  ADVStarterZVN::ResetFlags();
  const TaskCompletionSource<> ended;
  const auto master = episode->Master();
  _currentPlayingSummerClothMaster =
      episode->Category == EpisodeCategory::Map
          ? SummerClothMaster::Where([](const auto& row) { return row->IsValidTerm(); }).FirstOrDefault()
          : nullptr;
  const auto onFinish = [episode, master, skipCompleteReadingRequest, ended]() -> Task<> {
    return [](Ref<Episode> episode, Ref<EpisodeMaster> master, bool skip, TaskCompletionSource<> ended) -> Task<> {
      if (master && master->Category == EpisodeCategory::Unit) TutorialManager::UpdatePhase(TutorialPhase::FinishGacha);
      if (!skip && master && !ADVStarterZVN::MovedToOtherScene) {
        const auto read = co_await CompleteReadingEpisodesAsync(episode).Settled();
        if (read.Failure()) {
          ended.TrySetFailure(read.Failure());
          co_return;
        }
        _runRewards.AddRange(read.Result());
        _rewards = _runRewards;
      }
      _currentEpisodes.Remove(episode);
      // The story's last picture stays while the next one loads and the rewards show. Drawn now, it needs no wait,
      // which would end with whichever screen started the run.
      if (const auto image = _keeperImage.Lock(); IsAlive(image)) {
        image->SetTexture(Rendering::CaptureAsTexture());
        image->SetActive(true);
      }
      ended.TrySetResult();
    }(episode, master, skipCompleteReadingRequest, ended);
  };
  // A voiceless episode plays without voices and without a voice sheet, which it does not have; one played without
  // voices asks for none that was not downloaded. A sheet on the device still serves the story's own voice commands.
  const bool voiceless = IsVoiceless(master);
  const bool hasSheet =
      !withoutVoice ||
      (RevisionManager::Instance && RevisionManager::Instance->DownloadedItems().ContainsKey(VoicePath(*episode)));
  const auto voiceSheet = voiceless || !hasSheet ? std::optional<std::string>("") : std::nullopt;
  const auto play =
      ADVInstanceManager::PlayAdvAsync(episode->ScenarioResourceName(), nullptr, onFinish, std::nullopt,
                                       withoutVoice || voiceless, voiceSheet, episode->GoToAfterCommandType);
  // A story that fails to play never hears its end: it is neither read nor rewarded.
  play.Then([play, ended] {
    if (play.Failure()) ended.TrySetFailure(play.Failure());
  });
  co_await ended.GetTask();
}

Task<Array<Ref<Reward>>> AdvPlayer::CompleteReadingEpisodesAsync(Ref<Episode> episode) {
  const auto answer = co_await UnlessEventEndedAsync(ApiClient::Create<IEpisodeService>().ReadEpisodeAsync.Handling(
      TermEnded)(episode->Category, episode->Id, ADVStarterZVN::IsSkipped, ADVStarterZVN::ReadPages));
  Player::UpdateEpisodes({answer->Episode});
  Player::UpdateInventory(answer->Inventory);
  Player::UpdateStamina(answer);
  if (answer->ModifiedUserLevel) Player::UpdateUserLevel(answer->ModifiedUserLevel);
  for (const auto& [unitId, level] : answer->Units) Player::UpdateUnitLevel(unitId, level);
  co_return answer->ShowRewards;
}

Task<> AdvPlayer::MoveToLiveAsync(int liveId, Array<Ref<Episode>> episodes) {
  const auto live = ADVLiveMaster::GetOrDefault(liveId);
  if (!live || episodes.IsEmpty()) throw InvalidOperationError(Format("ライブへ移動できません: {0}", liveId));
  const auto info = New<ADVLiveInfo>();
  info->Master = live;
  info->Episodes = episodes;
  info->IsWithoutVoice = _isWithoutVoice;
  info->Rewards = _rewards;
  info->IsAlreadyRead = episodes.First()->Status == EpisodeStatus::ReadCompleted;
  ADVStarterZVN::MovedToOtherScene = true;
  co_await Routes::PurposeMusicSelect.OpenAsync(New<StoryLivePurpose>(info));
  if (const auto instance = ADVInstanceManager::Current()) instance->DestroyAsync().Forget();
}

Task<> AdvPlayer::ResumeAfterLiveAsync(Ref<ADVLiveInfo> info) {
  auto episodes = info->Episodes;
  // The player's own record of the episode stays as it was.
  episodes[0] = New<Episode>(*episodes[0]);
  episodes[0]->GoToAfterCommandType = std::type_index(typeid(ADVCommandMoveToLive));
  // The story goes on over the chapters that it was chosen from, and the live's song and unit screens are left behind.
  // An episode opened from elsewhere, by a link, goes on over the first unit's chapters.
  co_await SceneManager::BackToAsync<ChapterSelectPresenter>(
      [](Ref<ChapterSelectPresenter> scene) { scene->InitializeUnitEpisodes(1, 1); });
  // The screen that left for the chapters has gone with its flow: the rest of the story is the chapters' own.
  const bool withoutVoice = info->IsWithoutVoice;
  co_await StartFlowOf(SceneManager::CurrentScene(),
                       [episodes, withoutVoice] { return GoOnOverChaptersAsync(episodes, withoutVoice); });
}

Task<> AdvPlayer::GoOnOverChaptersAsync(Array<Ref<Episode>> episodes, bool withoutVoice) {
  co_await PlayImmediatelyAsync(std::move(episodes), withoutVoice, false, nullptr, _rewards);
  // The chapters show what has been read now, unless the story has handed over to another live.
  if (Routes::ChapterSelect.IsCurrent()) co_await SceneManager::ReloadActiveSceneAsync();
}

void AdvPlayer::TogglePause(bool isPause) {
  const auto instance = ADVInstanceManager::Current();
  if (!instance) return;
  if (const auto sound = instance->FunctionProvider()->Get<ADVSoundManager>()) sound->TogglePause(isPause);
}

}  // namespace Game
