#pragma once

#include "game/scaffold/standard_scene_base.h"

namespace Game {

/// An editing screen: it can be left only by the back button, which asks first when there are unsaved changes.
class DisableTransitionSceneBase : public StandardSceneBase {
  COMPONENT(DisableTransitionSceneBase, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;

 protected:
  virtual bool IsChanged() const = 0;

 private:
  Task<> BackAsync();
};

}  // namespace Game
