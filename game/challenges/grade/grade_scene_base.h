#pragma once

#include "game/scaffold/standard_scene_base.h"

namespace Game {

/// Base of the graded runs' screens, which all lead to a live.
class GradeSceneBase : public StandardSceneBase {
  COMPONENT(GradeSceneBase, StandardSceneBase);

 protected:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
};

/// A backdrop for the graded runs in their own colours, should a screen of theirs ask for it.
class GradeBackgroundModule : public BackgroundModule {
  COMPONENT(GradeBackgroundModule, BackgroundModule);
};

}  // namespace Game
