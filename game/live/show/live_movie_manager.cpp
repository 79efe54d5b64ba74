#include "game/live/show/live_movie_manager.h"

#include "engine/device/folders.h"
#include "engine/movie/movie_view.h"
#include "game/app/settings/option.h"
#include "game/live/live_main_presenter.h"
#include "game/live/sound/sound_manager.h"
#include "game/masters/music/music_master.h"

namespace Game {

namespace {

/// The extra speed for each second that the video is behind.
constexpr double CatchUpRate = 100;

}  // namespace

REGISTER(LiveMovieManager, _movie);

Task<> LiveMovieManager::InitializeAsync(Ref<MusicMaster> music) {
  _soundManager = GetComponentInParent<LiveMainPresenter>()->GetSoundManager();
  _movie->SetPath(Folders::PersistentData() + "/" + music->MoviePath());
  _movie->GetMovie()->SetVolume(0);
  SetActive(true);
  SetBrightness(Option::Current()->MvBrightness);
  co_await _movie->GetMovie()->PrepareAsync();
}

void LiveMovieManager::Play() { _movie->GetMovie()->Play(); }
void LiveMovieManager::Stop() { _movie->GetMovie()->Stop(); }

// A tint looks like a black cover, without a second layer over the whole screen.
void LiveMovieManager::SetBrightness(float brightness) { _movie->SetTint({brightness, brightness, brightness, 1}); }

void LiveMovieManager::Update() {
  SetBrightness(Option::Current()->MvBrightness);
  Movie& movie = *_movie->GetMovie();
  const double lag = _soundManager->Time() - static_cast<double>(movie.TimeMicroseconds()) * 1e-6;
  movie.SetSpeed(static_cast<float>(1 + CatchUpRate * lag));
}

}  // namespace Game
