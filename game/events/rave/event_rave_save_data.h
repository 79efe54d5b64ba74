#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"
#include "shared/services/event_rave_service.h"

namespace Game {

/// The rave tutorial's phase as this device last knew it, and the one-time tips that have been shown. Changes are saved
/// at once.
class EventRaveSaveData : public SaveData<EventRaveSaveData> {
 public:
  RaveTutorialPhase GetTutorialPhase() const { return _phase; }
  void SaveTutorialPhase(RaveTutorialPhase phase) {
    _phase = phase;
    Save();
  }

  bool IsDisplayed(const std::string& sceneName) const { return _displayedScenes.Contains(sceneName); }
  void SetDisplayed(const std::string& sceneName) {
    if (!IsDisplayed(sceneName)) _displayedScenes.Add(sceneName);
    SaveOrLater();
  }

  RECORD(EventRaveSaveData, _phase, _displayedScenes);

 private:
  RaveTutorialPhase _phase = RaveTutorialPhase::Start;
  Array<std::string> _displayedScenes;
};

}  // namespace Game
