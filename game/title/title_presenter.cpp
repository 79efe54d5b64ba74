#include "game/title/title_presenter.h"

#include "engine/app/application.h"
#include "engine/core/errors.h"
#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "game/account/transfer/take_over.h"
#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/diagnostics/error_log.h"
#include "game/app/download/download_module.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/network/kept_finish.h"
#include "game/app/network/return_to_title.h"
#include "game/app/player_updates.h"
#include "game/app/save_data/login_save_data.h"
#include "game/app/save_data/movie_mode_save_data.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/home/home_presenter.h"
#include "game/masters/cards/card_display_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/title_texts.h"
#include "game/title/opening_movie_player.h"
#include "game/title/splash_screen.h"
#include "game/title/terms_of_service_agreement_popup.h"
#include "game/title/title_menu_popup.h"
#include "game/title/title_transit_module.h"
#include "game/title/title_view.h"
#include "game/ui/movie/movie_player.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/save_data/save_data.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/single_acb_player.h"
#include "shared/objects/sns_deep_link_data.h"

namespace Game {
namespace {

constexpr char CueSheetName[] = "bgm/bgm_title";
constexpr char OPMovie[] = "plain/movie/ondemand/opening.usm";
constexpr char DefaultVoiceCue[] = "title_tessolar";
constexpr float SecondVoiceDelay = 0.5f;

bool IsStoryVoice(const std::string& path, int) {
  return path.substr(0, path.rfind('/')) == "plain/adv/ondemand/voice";
}

void ClearCache() {
  RevisionManager::Instance->DeleteResourceList();
  // The player's cards and staminas are read through the tables just deleted, say for the reminders scheduled when
  // the app is left; the next start signs in again after the download.
  Player::SetData(nullptr);
  MusicSelectSaveData::Delete();
  MovieModeSaveData::Delete();
  MovieModeSaveData::DeleteCache();
}

Task<> ClearCacheAsync() {
  ClearCache();
  co_return;
}

Task<> ConfirmQuitAsync() {
  if (co_await ShowConfirmAsync(GameText::QuitAppConfirm)) Application::Quit();
}

}  // namespace

REGISTER(TitlePresenter, _playerIdText, _versionText, _startButton, _movieButton, _menuButton, _deleteAssetsButton,
         _splashScreen, _openingMovie, _view, _canvasGroup);
const Route route = Route::ToScene<TitlePresenter>(Routes::Title);

Task<> TitlePresenter::InitializeAsync() {
  ErrorLogGenerator::StartErrorLogging();
  if (SceneManager::CurrentScene()) SoundPlayer::BGM()->Stop();
  SceneManager::ClearBackSceneStack();
  DeepLinkManager::SetEnabled(false);
  ShowPlayerId();
  _versionText->SetText(GameText::AppVersion.Format(Device::AppVersion));

  AddSE(_startButton->OnClick(), OutgameSE::Start).Subscribe(this, [this] { return StartAsync(); });
  AddSE(_movieButton->OnClick()).Subscribe(this, [this] { return PlayMovieAsync(); });
  AddSE(_deleteAssetsButton->OnClick()).Subscribe(this, [this] { return ConfirmClearCacheAsync(); });
  AddSE(_menuButton->OnClick()).Subscribe(this, [this] { return OpenMenuAsync(); });
  // The logos and the movie take the key for themselves while they play.
  AndroidBackKey::RegisterCallback(this, [] {
    ConfirmQuitAsync().Forget();
    return true;
  });
  return {};
}

Task<> TitlePresenter::FinishOpenAsync() {
  // Only now has the screen that the title replaced stopped reading what the cache holds.
  if (TakeCacheClearRequest()) ClearCache();
  Option::Current()->ApplyOutGameDisplaySetting();
  _voicePlayer = co_await _splashScreen->PlayAsync(CueSheetName);
  _splashScreen->DestroyObject();
  co_await _openingMovie->PlayAndWaitFinishedAsync();

  PlayTitleSoundsAsync().Forget();
  _view->ShowAsync().Forget();
  co_await TellOfResetSettingsAsync();
  co_await ConnectAsync();
  co_await Option::Current()->MigrateAsync();
  co_await ResumeTransferAsync();
}

void TitlePresenter::OnDestroy() {
  if (_voicePlayer) _voicePlayer->Dispose();
}

Task<> TitlePresenter::PlayTitleSoundsAsync() {
  const auto chosen = TitleView::CurrentDisplay();
  const auto display = chosen ? chosen : New<TitleDisplayMaster>();
  const auto music = SoundPlayer::BGM();
  music->Play(CueSheetName, std::max(display->TitleBGMCueId, 0));
  music->SetVolume(1);
  music->SetBandpassFilterParameters(0, 1);

  const Playback voice =
      _voicePlayer->Play(display->TitleVoiceCueName.empty() ? DefaultVoiceCue : display->TitleVoiceCueName.c_str());
  if (display->TitleVoiceCueName2.empty()) co_return;
  co_await WaitWhile([voice] { return !voice.IsRemoved(); });
  co_await Delay(SecondVoiceDelay);
  _voicePlayer->Play(display->TitleVoiceCueName2);
}

Task<> TitlePresenter::ConnectAsync() {
  if (!_connection || _connection->Failure()) _connection = PrepareAsync();
  return *_connection;
}

Task<> TitlePresenter::ConnectUnlessStartingAsync() {
  co_await ConnectAsync();
  if (!_startButton->Interactable()) throw OperationCanceled();
}

Task<> TitlePresenter::PrepareAsync() {
  co_await ApiClient::InitializeAsync();
  RevisionManager::Instance->DeleteFiles(&IsStoryVoice);
  _view->ShowCardAsync().Forget();
}

Task<> TitlePresenter::ResumeTransferAsync() {
  const auto link = DeepLinkManager::SNSDeepLinkData();
  if (!link) co_return;
  co_await ShowMessageAsync(GameText::ContinueSNSTransferConfirm);
  co_await ResumeSignInAsync(link, Ref<GameObject>(GetGameObject()));
}

// What the device kept and could not read has begun again from its defaults, and the player hears of it once. A lost
// login has a question of its own, when the game starts, and a lost kept finish is told as the live whose result it
// held.
Task<> TitlePresenter::TellOfResetSettingsAsync() {
  co_await KeptFinish::TellLostAsync();
  const auto reset = SaveDataBase::TakeSetAsideSinceAsked();
  const auto told = KeptFinish::RecordKeys();
  if (std::ranges::any_of(reset, [&](const std::string& key) {
        return key != LoginSaveData::SaveDataKey() && std::ranges::find(told, key) == told.end();
      })) {
    co_await ShowMessageAsync(GameText::SavedDataReset);
  }
}

Task<> TitlePresenter::UntilWrittenAsync(std::function<Task<>()> action) {
  for (;;) {
    const auto done = co_await action().Settled();
    const bool isUnwritten = done.FailureAs<SaveDataSerializeException>() || done.FailureAs<IoError>();
    if (!isUnwritten || IsDestroyed() || IsReturningToTitle()) co_return done.Result();
    Log::Warning(Format("The title cannot write the device's storage: {0}", Failures::Describe(done.Failure())));
    if (!co_await Popup(GameText::Error)
             .ShowOkCancelPopupAsync(GameText::StorageUnwritable, GameText::Close, GameText::Retry)) {
      co_return;
    }
  }
}

// Signing in writes the login, and the kept finish that goes with it.
Task<> TitlePresenter::StartAsync() {
  return UntilWrittenAsync([this] { return StartOnceAsync(); });
}

Task<> TitlePresenter::StartOnceAsync() {
  _startButton->SetInteractable(false);
  Disposable retry([this] {
    _startButton->SetInteractable(true);
    _canvasGroup->SetAlpha(1);
  });
  co_await ConnectAsync();
  if (!co_await TermsOfServiceAgreementPopup::ConfirmAsync()) co_return;
  co_await TellOfResetSettingsAsync();
  // The title that a download has covered stays hidden after it, until the game moves on or the start fails.
  const auto covered = DownloadModule::OnShowProgress().Subscribe([this] { _canvasGroup->SetAlpha(0); });
  co_await LoginSaveData::Instance()->LoginAsync();
  ShowPlayerId();
  // Before the player's state is read, which then holds what the live brought, and before another live can start.
  co_await KeptFinish::SendAgainAsync();
  co_await Player::InitializeAsync();
  retry.Detach();
  {
    const auto block = InputBlockController::BlockWhileHeld();
    co_await _view->HideAsync();
    co_await SceneManager::LoadModuleAsync<TitleTransitModule>([this](auto) { _canvasGroup->SetAlpha(0); });
  }
  HomePresenter::ResetTasks();
  // What became of the live last seen failing, told first as home opens with what it brought.
  HomePresenter::AddOpenTask([] { return KeptFinish::TellCountedAsync(); });
  const CancellationToken returned = UntilReturnToTitle();
  const auto start = co_await TutorialManager::StartGameAsync().Settled();
  // Otherwise the player would be left behind the curtain with nothing to touch.
  if (start.IsFaulted() && !IsDestroyed() && !returned.IsCancellationRequested()) ReturnToTitle();
  start.Result();
}

Task<> TitlePresenter::OpenMenuAsync() {
  co_await ConnectUnlessStartingAsync();
  const auto menu = co_await PopupCreator::CreateAsync<TitleMenuPopup>();
  menu->OnDeleteAccount = [self = Ref(this)] { self->ForgetAccount(); };
  co_await menu->ShowAsync();
}

Task<> TitlePresenter::PlayMovieAsync() {
  co_await ConnectUnlessStartingAsync();
  co_await ApiClient::EnsureRevisionAsync();
  co_await MoviePlayer::ShowAsync(GameText::PlayOpeningMovieConfirm, OPMovie);
}

Task<> TitlePresenter::ConfirmClearCacheAsync() {
  co_await ConnectUnlessStartingAsync();
  if (co_await ShowConfirmAsync(GameText::ClearCacheConfirm)) co_await UntilWrittenAsync(&ClearCacheAsync);
}

void TitlePresenter::ForgetAccount() {
  const auto login = LoginSaveData::Instance();
  login->ForgetAccount();
  ShowPlayerId();
  Option::Current()->ApplyVolumes();
  Player::SetData(nullptr);
  TutorialManager::CancelDownloadAsync().Forget();
  // The cache clear's records went with the account, in the write that the disk may hold back for now.
  RevisionManager::Instance->DeleteResourceList();
}

/// A device that has never logged in has no ID to show.
void TitlePresenter::ShowPlayerId() {
  const auto& id = LoginSaveData::Instance()->PlayerId();
  _playerIdText->SetActive(!id.empty());
  _playerIdText->SetText(GameText::PlayerID.Format(id));
}

}  // namespace Game
