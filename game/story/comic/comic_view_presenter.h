#pragma once

#include "game/scaffold/standard_scene_base.h"

namespace Game {

/// The comics' own heading, under the stories.
class ComicViewPresenter : public StandardSceneBase {
  COMPONENT(ComicViewPresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
};

}  // namespace Game
