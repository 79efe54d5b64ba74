#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class AspectFitter;
class Movie;
}  // namespace Engine

namespace Game {

struct MusicMaster;

/// Lets something else than the movie itself lead a playback. Either part may be left out.
struct MovieDriver {
  /// Called every frame; true ends the playback.
  std::function<bool(Movie&)> Update;
  std::function<void(bool)> Pause;
};

/// Plays a downloadable movie over the whole screen, in place of the scene's music.
class MoviePlayer : public Component {
  COMPONENT(MoviePlayer, Component);

 public:
  /// How much of a music video shows to a player who does not own it.
  static constexpr int PreviewMilliseconds = 10000;

  /// Asks first, naming the size of any download. Ends when the movie has, or when the player declines.
  static Task<> ShowAsync(std::string message, std::string path, MovieDriver driver = {});
  /// The song's video, which follows the song's own audio.
  static Task<> ShowAsync(Ref<MusicMaster> music);

  /// Destroys the player in the end. Fails for a movie that cannot be read.
  Task<> PlayAsync(std::string path, MovieDriver driver = {});

 private:
  Task<> PauseAsync();

  Ref<CanvasGroup> _canvasGroup;
  Ref<MovieView> _controller;
  Ref<AspectFitter> _fitter;
  Ref<Button> _pauseButton;

  MovieDriver _driver;
  bool _isInterrupted = false;
};

/// Gives the `MovieView` on its object a built-in movie, which is held in memory.
class MovieSetter : public Component {
  COMPONENT(MovieSetter, Component);

  void Awake() override;

  /// A path in the streaming assets.
  std::string _movieData;
};

}  // namespace Game
