#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The scenes whose tips have been shown.
class TipsSaveData : public SaveData<TipsSaveData> {
 public:
  static Ref<TipsSaveData> Instance();
  /// The next `Instance` is read from the store.
  static void Discard();

  bool IsDisplayed(const std::string& sceneName) const { return _displayedScenes.Contains(sceneName); }
  /// Also saves.
  void SetDisplayed(const std::string& sceneName);

  RECORD(TipsSaveData, _displayedScenes);

 private:
  Array<std::string> _displayedScenes;
};

}  // namespace Game
