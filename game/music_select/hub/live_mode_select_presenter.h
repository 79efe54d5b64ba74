#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/character/character_module.h"
#include "game/scaffold/hub_scene_base.h"

namespace Game {

class LiveModeEventPanel;

/// Where the player chooses how to play.
class LiveModeSelectPresenter : public HubSceneBase {
  COMPONENT(LiveModeSelectPresenter, HubSceneBase);
  MARKS(CharacterModule::MessageWindowShift{-110});

 public:
  Task<> InitializeAsync() override;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  void ConnectModes();

  Ref<Button> _freeLiveButton;
  Ref<Button> _multiLiveButton;
  Ref<Button> _medleyButton;
  Ref<Button> _towerButton;
  Ref<GameObject> _towerNewBadge;
  Ref<Button> _questButton;
  Ref<GameObject> _questNewBadge;
  Ref<Button> _ratingButton;
  Ref<LiveModeEventPanel> _eventPanel;
  /// One of them comes in as the last.
  Ref<GameObject> _eventClose;
};

}  // namespace Game
