#include "game/town_map/map_fixed_objects.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/device/folders.h"
#include "engine/movie/movie_view.h"
#include "engine/render/image.h"
#include "game/app/action_log.h"
#include "game/app/download/download_module.h"
#include "game/app/extensions/native_size_binding.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/map/map_object_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/sound/bgm_player.h"
#include "shared/services/system_service.h"

namespace Game {

REGISTER(MapMoviePopup, _screen);
REGISTER(MapImageObject, _imageObject);
REGISTER(MapMovieObject, _controller, _movieImage);

namespace {

constexpr float MovieFadeSeconds = 0.5f;

}  // namespace

Task<> MapMoviePopup::ShowAsync() {
  // The movie is its own window: no backdrop, no frame and no title around it.
  for (const auto& image : Frame()->GetComponentsInChildren<Image>(true).Take(2)) {
    image->SetMaterial(nullptr);
    image->SetAlpha(0);
  }
  Frame()->HeaderArea()->SetActive(false);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

Task<> MapMoviePopup::SetButtonsAsync(Ref<MapObjectMaster> movie) {
  for (const auto& button : Frame()->BottomButtonContainer()->GetComponentsInChildren<ButtonElement>(true)) {
    const auto label = button->GetComponentInChildren<Text>(true);
    if (label && label->GetText() != std::string(GameText::Close)) button->DestroyObject();
  }
  int number = 0;
  for (const auto& info : movie->GetButtonInfos()) {
    const int64_t log = int64_t{movie->Id} * 10 + ++number;
    const auto button = co_await AddBottomButtonAsync();
    button->SetText(info.Text);
    button->OnClick().Subscribe(this, [this, log, href = info.Href] {
      ActionLog::SendAsync(ActionLogType::MapMovieNavigate, log).Forget();
      CustomHrefCommand::Execute(href);
      HideAsync().Forget();
    });
  }
}

void MapMoviePopup::LateUpdate() {
  // The map's view decodes the movie; this one shows its pictures, and nothing between two movies.
  const Ref<Texture> picture = _source && !_source->IsDestroyed() ? _source->GetTexture() : nullptr;
  if (_screen->GetTexture() != picture) _screen->SetTexture(picture);
}

Task<> MapImageObject::CreateAsync() {
  const std::string path = "ondemand/map_object/" + std::string(Data()->Master->FileName);
  BindAtNativeSizeAsync(path, _imageObject).Forget();
  return {};
}

Array<Ref<MapObjectMaster>> MapMovieObject::Playlist(const MapObjectMaster& row) {
  return MapObjectMaster::Where(
             [&](const auto& other) { return other->SpotPrimaryKey == row.SpotPrimaryKey && other->IsValidTerm(); })
      .Select([](const auto& movie) { return std::pair(movie->RandomWeight + Random::Value(), movie); })
      .OrderBy([](const auto& entry) { return entry.first; })
      .Select([](const auto& entry) { return entry.second; });
}

Ref<MapObjectMaster> MapMovieObject::CurrentMovie() const {
  return _playlist.IsEmpty() ? nullptr : _playlist[_movieIndex % _playlist.Count()];
}

Task<> MapMovieObject::CreateAsync() {
  _playlist = Playlist(*Data()->Master);
  _controller->GetMovie()->OnStatusChanged().Subscribe(this, [this](MovieStatus status) {
    if (status != MovieStatus::PlayEnded) return;
    ++_movieIndex;
    if (const auto movie = CurrentMovie()) StartMovieAsync(movie).Forget();
  });
  _controller->GetMovie()->SetVolume(0);
  if (const auto movie = CurrentMovie()) StartMovieAsync(movie).Forget();
  // Without a movie to show there is nothing to open.
  AddSE(_button->OnClick().Where([this] { return static_cast<bool>(CurrentMovie()); })).Subscribe(this, [this] {
    return OpenPopupAsync();
  });
  return {};
}

Task<> MapMovieObject::StartMovieAsync(Ref<MapObjectMaster> movie) {
  if (IsPopupOpen()) _popUp->SetButtonsAsync(movie).Forget();
  const auto picture = _movieImage->GetComponent<CanvasGroup>();
  picture->SetAlpha(0);
  _controller->GetMovie()->Stop();
  const std::string path = "plain/movie/ondemand/" + std::string(movie->FileName);
  const Ref<Movie> player = _controller->GetMovie();
  // A movie that the device spoilt is fetched again, once; one that stays spoilt offers the cache clear, as any
  // damaged download does, and the screen stays dark.
  for (bool isRetry = false;; isRetry = true) {
    if (const auto files = RevisionManager::Instance->GetNeedsDownloadFiles({path}); files.Any()) {
      co_await DownloadModule::DownloadAsync(files, DownloadModule::WorkerCount, false);
    }
    if (IsDestroyed()) co_return;
    // The view plays what it is given, and is faded in from its first picture.
    _controller->SetPath(Folders::PersistentData() + "/" + path);
    co_await WaitUntil([this, player] { return _movieImage->GetTexture() || player->IsFinished(); });
    if (IsDestroyed() || player->Status() != MovieStatus::Error) break;
    if (isRetry) throw DamagedDownloadError(path, "the movie cannot be read");
    RevisionManager::Instance->Forget(path);
  }
  if (IsDestroyed()) co_return;
  Tween::Fade(picture, 1, MovieFadeSeconds);
  ActionLog::SendAsync(ActionLogType::MapMoviePlay, movie->Id).Forget();
}

Task<> MapMovieObject::OpenPopupAsync() {
  const auto popup = _popUp = co_await PopupCreator::CreateAsync<MapMoviePopup>();
  popup->SetSource(_movieImage);
  const Ref<Movie> player = _controller->GetMovie();
  // However the popup goes, the movie falls silent again and the music comes back; the fade in of the sound stops
  // where the popup closes, even within its half second.
  std::optional<Tween> loudening;
  const Disposable quiet([this, player, &loudening] {
    if (loudening) loudening->Kill();
    player->SetVolume(0);
    if (IsDestroyed()) return;
    Tween::Value(this, 0, 1, MovieFadeSeconds, [](float volume) { SoundPlayer::BGM()->SetVolume(volume); });
  });
  co_await popup->ShowAsync();
  // The movie may have changed while the popup opened: its links are those of the one that shows now.
  if (const auto movie = CurrentMovie()) {
    co_await popup->SetButtonsAsync(movie);
    if (IsPopupOpen() && popup == _popUp) {
      const float loudness = Option::Current()->Volumes[0];
      loudening =
          Tween::Value(this, 0, loudness, MovieFadeSeconds, [player](float volume) { player->SetVolume(volume); });
      SoundPlayer::BGM()->SetVolume(0);
      ActionLog::SendAsync(ActionLogType::MapMoviePopup, movie->Id).Forget();
    }
  }
  co_await popup->WaitHideAsync();
}

}  // namespace Game
