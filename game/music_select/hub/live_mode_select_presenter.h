#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class CharacterModule;
class LiveModeEventPanel;

/// Where the player chooses how to play.
class LiveModeSelectPresenter : public StandardSceneBase {
  COMPONENT(LiveModeSelectPresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  void ConnectModes();
  Task<> RevealAsync();

  Module<CharacterModule> _characterModule;
  Ref<Button> _freeLiveButton;
  Ref<Button> _multiLiveButton;
  Ref<Button> _medleyButton;
  Ref<Button> _towerButton;
  Ref<GameObject> _towerNewBadge;
  Ref<Button> _questButton;
  Ref<GameObject> _questNewBadge;
  Ref<Button> _ratingButton;
  Ref<LiveModeEventPanel> _eventPanel;
  Ref<GameObject> _eventClose;
  /// They appear one after another. The event's panel, or its stand-in, is added as the last.
  Array<Ref<GameObject>> _animationTargets;
};

}  // namespace Game
