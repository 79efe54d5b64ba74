/*
 * Asks the player, downloads the movie if needed and plays it full length or as a preview. A
 * `MovieDriver` decides when playback is over and how it pauses: the movie does so itself by
 * default, or a `SongClock` does when a separate song sets the pace. The overload for a song
 * builds such a driver and calls the one for a path, which creates the player object and awaits
 * `PlayAsync`. That polls the driver until it reports the end or the pause popup sets
 * `_isInterrupted`.
 */
#include "game/ui/movie/movie_player.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_player.h"
#include "engine/core/files.h"
#include "engine/device/folders.h"
#include "engine/movie/movie_view.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/fitters.h"
#include "game/app/android_back_key.h"
#include "game/app/download/download_module.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/player_songs.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"

namespace Game {
namespace {

constexpr float FadeSeconds = 0.2f;
/// How much faster the picture runs for each millisecond that it trails the song.
constexpr float CatchUpRate = 0.1f;

/// Leads a silent video by its song.
class SongClock : public RefCounted {
 public:
  SongClock(const Ref<CueSheet>& sheet, bool isOwned) : _isOwned(isOwned) { _player.SetCue(sheet, 0); }

  bool Update(Movie& movie) {
    // The song starts with the first update and not on construction, so it stays silent during the
    // question, the download and the preparation.
    if (!_playback) _playback = _player.Start();
    const int64_t heard = _playback->TimeSyncedWithAudio();
    // With the song at 5000 ms and the picture at 4995 ms the speed is 1 + 0.1 * 5 = 1.5; with the
    // picture 5 ms ahead it is 0.5.
    movie.SetSpeed(1 + CatchUpRate * static_cast<float>(heard - movie.TimeMicroseconds() / 1000));
    // The preview limit holds only for a movie that is not owned; an owned one runs until its song
    // finishes.
    const bool isOver = (!_isOwned && heard > MoviePlayer::PreviewMilliseconds) || CriUtility::IsFinished(*_playback);
    if (isOver) _player.Stop();
    return isOver;
  }
  void Pause(bool isPaused) { _player.Pause(isPaused); }

 private:
  AudioPlayer _player;
  std::optional<Playback> _playback;
  bool _isOwned;
};

}  // namespace

REGISTER(MoviePlayer, _canvasGroup, _controller, _fitter, _pauseButton);
REGISTER(MovieSetter, _movieData);

Task<> MoviePlayer::ShowAsync(std::string message, std::string path, MovieDriver driver) {
  // When nothing needs fetching this is empty, and the question then mentions no size.
  const auto files = RevisionManager::Instance->GetNeedsDownloadFiles({path});
  if (files.Any()) message += GameText::MovieDownloadSize.Format(ToMB(TotalSize(files)));
  if (!co_await Popup(GameText::PlayMovieConfirm)
           .ShowOkCancelPopupAsync(message, GameText::Cancel, GameText::Playback)) {
    co_return;
  }

  const auto links = DeepLinkManager::Hold();
  co_await DownloadModule::DownloadAsync(files, DownloadModule::WorkerCount, true);
  // A movie that the device spoilt after it was fetched is fetched again, once; one that stays spoilt offers the cache
  // clear, as any damaged download does.
  for (bool isRetry = false;; isRetry = true) {
    // C++ allows no `co_await` inside a catch handler, so the message is carried out of it and the
    // second download happens below.
    std::string fault;
    try {
      // Among the popups, it covers those that are open and lies under its own.
      co_return co_await Resources::Instantiate<MoviePlayer>("MoviePlayer", Scene::FindComponent<PopupRoot>())
          ->PlayAsync(path, driver);
    } catch (const FormatError& error) {
      fault = error.what();
    } catch (const IoError& error) {
      fault = error.what();
    }
    if (isRetry) throw DamagedDownloadError(path, fault);
    // This comes before the query, so that the spoilt file counts as needing a download again.
    RevisionManager::Instance->Forget(path);
    co_await DownloadModule::DownloadAsync(RevisionManager::Instance->GetNeedsDownloadFiles({path}),
                                           DownloadModule::WorkerCount, true);
  }
}

Task<> MoviePlayer::ShowAsync(Ref<MusicMaster> music) {
  const std::string sheetName = music->MusicFileName();
  const uint64_t key = co_await music->GetEncryptKeyAsync();
  const auto sheet = CriUtility::GetOrAddAcb(sheetName, key);
  if (!sheet) throw IoError("The song " + sheetName + " cannot be read.");
  // The scene may be previewing this very song, and then goes on with it afterwards.
  const Disposable removal([sheetName] {
    // Checked when the coroutine ends, which includes a refusal or a failure. `song` is declared
    // later and so is released before the sheet is removed.
    if (SoundPlayer::BGM()->CurrentCue().SheetName != sheetName) Audio::RemoveCueSheet(sheetName);
  });

  const bool isOwned = Player::Songs().HasMovie(music->Id);
  const auto song = New<SongClock>(sheet, isOwned);
  const MovieDriver driver{[song](Movie& movie) { return song->Update(movie); },
                           [song](bool isPaused) { song->Pause(isPaused); }};
  const auto question = isOwned ? GameText::PlayMovieXConfirm : GameText::PreviewMovieXConfirm;
  co_await ShowAsync(question.Format(music->Name), music->MoviePath(), driver);
}

Task<> MoviePlayer::PlayAsync(std::string path, MovieDriver driver) {
  const Disposable destruction([this] {
    // Drops what the driver's functions captured, such as the shared song clock, without waiting
    // for the component to go.
    _driver = {};
    DestroyObject();
  });
  const Ref<Movie> movie = _controller->GetMovie();
  _driver = std::move(driver);
  // Each function that the caller left empty falls back to the movie's own.
  if (!_driver.Update) _driver.Update = &Movie::IsFinished;
  if (!_driver.Pause) _driver.Pause = [movie](bool isPaused) { movie->Pause(isPaused); };

  _controller->SetPath(Folders::PersistentData() + "/" + path);
  Tween::Fade(_canvasGroup, 1, FadeSeconds);
  SoundPlayer::BGM()->Stop();
  {
    // The block closes before the fade-out, so the scene's music returns while the picture fades.
    // It also returns when the preparation fails.
    const Disposable sceneMusic([] { SoundPlayer::BGM()->Replay(); });
    AndroidBackKey::RegisterClickCallback(_pauseButton);
    co_await movie->PrepareAsync();
    // The picture's size is read only after `PrepareAsync`; 1920 by 1080 gives an aspect of about
    // 1.78.
    _fitter->SetAspect(movie->Picture()->Size().x / movie->Picture()->Size().y);
    movie->SetVolume(Option::Current()->Volumes[0]);
    _pauseButton->OnClick().Subscribe(this, [this] { return PauseAsync(); });
    // The interrupt is tested first, so the driver is not updated again after it.
    co_await WaitUntil([this, movie] { return _isInterrupted || _driver.Update(*movie); });
  }
  // No pause popup can be opened by a tap during the fade.
  _pauseButton->SetInteractable(false);
  co_await Tween::Fade(_canvasGroup, 0, FadeSeconds);
}

Task<> MoviePlayer::PauseAsync() {
  // The values follow the order of the button labels below. `StayPaused` matches neither test, so
  // the movie remains paused until the button is tapped again.
  enum Answer { StayPaused, Interrupt, Resume };
  // A copy, since `_driver` is cleared when playback ends and the popup may still be open.
  const auto pause = _driver.Pause;
  pause(true);
  const int answer = co_await Popup(GameText::OneTimeInterrupt)
                         .ShowPopupAsync(GameText::InterruptMoviePlaybackConfirm,
                                         {GameText::Close, GameText::Interrupt, GameText::Restart});
  if (answer == Interrupt) _isInterrupted = true;
  if (answer == Resume) pause(false);
}

void MovieSetter::Awake() {
  // Reads the whole file into memory, and expects the `MovieView` on this same object.
  GetComponent<MovieView>()->SetData(ReadFile(Folders::StreamingAssets() + "/" + _movieData));
}

}  // namespace Game
