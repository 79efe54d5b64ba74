/*
 * Ties a Movie to the life of a component: enabling opens it, disabling stops it, and each
 * LateUpdate advances it and shows its current picture.
 */
#include "engine/movie/movie_view.h"

#include "engine/async/time.h"

namespace Engine {

REGISTER(MovieView, _moviePath, _playOnEnable, _loop);

void MovieView::SetPath(std::string path) {
  _movie->SetFile(std::move(path));
  if (IsActiveAndEnabled()) Open();
}

void MovieView::SetData(std::vector<uint8_t> bytes) {
  _movie->SetData(std::move(bytes));
  if (IsActiveAndEnabled()) Open();
}

void MovieView::Awake() {
  // Only a true value is passed on, so that a loop set earlier on the movie is kept.
  if (_loop) _movie->SetLoop(true);
  if (!_movie->HasSource()) _movie->SetFile(_moviePath);
}

void MovieView::OnEnable() {
  Base::OnEnable();
  Open();
}

void MovieView::OnDisable() { _movie->Stop(); }

void MovieView::Open() {
  if (!_movie->HasSource()) return;
  if (_playOnEnable) return _movie->Play();
  _movie->PrepareAsync().Forget();
}

void MovieView::LateUpdate() {
  _movie->Advance(Time::UnscaledDeltaTime());
  SetTexture(_movie->Picture());
}

}  // namespace Engine
