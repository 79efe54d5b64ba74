#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// The short movie before the title. It removes itself when it is over.
class OpeningMoviePlayer : public Component {
  COMPONENT(OpeningMoviePlayer, Component);

 public:
  /// Ends when the movie has ended or been skipped, and its picture has faded.
  Task<> PlayAndWaitFinishedAsync();

 private:
  Ref<MovieView> _image;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _skipButton;
};

}  // namespace Game
