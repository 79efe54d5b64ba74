#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"

namespace Game {

/// A scene that is opened for one card.
class ISingleCardPresenter {
 public:
  virtual Task<> InitializeAsync(Ref<Card> card) = 0;

 protected:
  ~ISingleCardPresenter() = default;
};

/// Changes to such a scene.
template <std::derived_from<ISingleCardPresenter> Presenter>
Task<> LoadCardSceneAsync(Ref<Card> card) {
  return SceneManager::LoadSceneAsync<Presenter>(
      [card](Ref<Presenter> scene) { return static_cast<ISingleCardPresenter&>(*scene).InitializeAsync(card); });
}

}  // namespace Game
