#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Game {

class DJSimulatorSetlistView;
class DJSimulatorSoundManager;
struct DJSimulatorSetlistMaster;

/// One DJ simulator run on the club stage, opened once the server has opened the run. It records each song that
/// plays and ends the run: below the reward time by reporting the songs and going back to the club, after it by
/// finishing the run and showing the results.
class DJSimulatorPresenter : public FadeModuleBase {
  COMPONENT(DJSimulatorPresenter, FadeModuleBase);

 public:
  /// A null set list is a free mix.
  Task<> InitializeAsync(Ref<DJSimulatorSetlistMaster> setlist);

 private:
  void OnDestroy() override;

  Task<> SetUpStageAsync();
  Task<> ConfirmFinishAsync();
  /// `isEnded`: the run ended by itself rather than by the finish button.
  Task<> FinishAsync(bool isEnded);
  Task<> SendFinishAsync(bool isEnded);

  Ref<DJSimulatorSoundManager> _soundManager;
  Ref<DJSimulatorSetlistView> _setlistView;
  Ref<Button> _finishButton;

  DateTime _startTime;
  bool _isFinished = false;
};

}  // namespace Game
