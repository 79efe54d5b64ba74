/*
 * Plays the opening movie under a skip button, then fades it away. A tap, the back key and the
 * movie's own end all lead to the same closing steps.
 */
#include "game/title/opening_movie_player.h"

#include "engine/app/application.h"
#include "engine/movie/movie_view.h"
#include "game/app/android_back_key.h"
#include "game/app/settings/option.h"

namespace Game {

REGISTER(OpeningMoviePlayer, _image, _canvasGroup, _skipButton);

Task<> OpeningMoviePlayer::PlayAndWaitFinishedAsync() {
  _image->SetActive(true);
  _skipButton->SetActive(true);
  const Ref<Movie> movie = _image->GetMovie();
  movie->SetVolume(Option::Current()->Volumes[0]);
  {
    // The back key skips too, and once the movie is over it is the title's again.
    const auto backKey = AndroidBackKey::TakeWhileHeld([this] {
      _skipButton->Click();
      return true;
    });
    const Subscription focus = Application::OnFocusChanged().Subscribe([movie](bool isFocused) {
      if (movie->Status() == MovieStatus::Playing) movie->Pause(!isFocused);
    });
    // Taken once before the wait, so a click between two checks is not lost.
    const Task<> skipped = _skipButton->OnClick().FirstAsync();
    co_await WaitUntil([&] { return skipped.IsCompleted() || movie->IsFinished(); });
  }
  // The last frame is held still while it fades, and the movie stops only once it is invisible.
  movie->Pause();
  _skipButton->SetActive(false);
  co_await Tween::Fade(_image, 0, 0.2f);
  movie->Stop();
  // Not awaited: the caller goes on while the canvas fades and this object destroys itself.
  Tween::Fade(_canvasGroup, 0, 0.5f).OnComplete([this] { DestroyObject(); });
}

}  // namespace Game
