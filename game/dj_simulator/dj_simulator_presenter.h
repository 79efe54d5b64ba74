#pragma once

#include <functional>

#include "game/app/modules/fade_module_base.h"
#include "shared/objects/chart_common_data.h"

namespace Shared {
struct DJSimulatorFinishRequest;
}

namespace Game {

class DJSimulatorButtonManager;
class DJSimulatorCharacterManager;
class DJSimulatorCutinManager;
class DJSimulatorStampView;
class DJSimulatorSetlistView;
class DJSimulatorSoundManager;
class LiveClubItemManager;
class MusicDetailWindowView;
class MusicSelectModule;
struct DJSimulatorSetlistMaster;

/// One DJ simulator run on the club stage, opened once the server has opened the run. It records each song that
/// plays and ends the run: below the reward time by reporting the songs and going back to the club, after it by
/// finishing the run and showing the results, or, the finish refused for good and the player told, going back to the
/// club, the run over.
class DJSimulatorPresenter : public FadeModuleBase {
  COMPONENT(DJSimulatorPresenter, FadeModuleBase);

 public:
  /// A run is not left for a shared link: it waits until the player has left the booth.
  MARKS(Uninterruptible{});

  /// A null set list is a free mix.
  Task<> InitializeAsync(Ref<DJSimulatorSetlistMaster> setlist);

 private:
  void Update() override;
  void OnDestroy() override;

  void ShowMusicSelect(bool isShown);
  bool IsMusicSelectShown() const;
  /// The back key: it ends the run, or closes the song pick, or is declined while the first song is to be picked.
  bool OnBackKey();

  Task<> SetUpStageAsync();
  /// A song has become the current one.
  void OnSongStarted(int musicId, const Ref<Shared::ChartCommonData>& common);
  Task<> ConfirmFinishAsync();
  /// `isEnded`: the run ended by itself rather than by the finish button.
  Task<> FinishAsync(bool isEnded);
  Task<> SendFinishAsync(bool isEnded);
  /// Builds the run's finish past its reward time and keeps it on the device, as it will go, from the moment the run
  /// ends: a game that ends before its answer sends it after the next sign-in. A run that plays on after its finish
  /// failed makes it again, with every song that has become current since, under the same token.
  void KeepFinish(bool isEnded);
  /// The same, as the run ends: on the disk when it returns, which costs the press or the run's end a few milliseconds
  /// where a song that becomes current as the run plays on has its finish made again behind the frame.
  void KeepFinishNow(bool isEnded);
  /// The run whose finish was refused for good, as the player has been told: it ends, and the club opens.
  Task<> EndRefusedRunAsync();
  /// Leaves the closed run for where it leads: the results, or the club.
  void LeaveFinishedRun(std::function<Task<>()> wayOn);

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MusicDetailWindowView> _detailWindow;
  /// The shade, the detail window and the close button: what shows with the song pick.
  Ref<GameObject> _musicSelectView;
  Ref<Button> _closeDetailButton;
  Ref<DJSimulatorSoundManager> _soundManager;
  Ref<DJSimulatorSetlistView> _setlistView;
  Ref<DJSimulatorButtonManager> _buttonManager;
  Ref<DJSimulatorCharacterManager> _characterManager;
  Ref<DJSimulatorCutinManager> _cutinManager;
  Ref<DJSimulatorStampView> _stampView;
  Ref<Button> _finishButton;
  Ref<Button> _optionButton;
  Ref<LiveClubItemManager> _clubItemManager;

  DateTime _startTime;
  bool _isFinished = false;
  /// The run's finish, from the moment that it first ended past its reward time, as it was last kept.
  Ref<Shared::DJSimulatorFinishRequest> _finish;
  /// Where the run leads once the server has closed it; the finish button follows it again when it failed to open.
  std::function<Task<>()> _wayOn;
};

}  // namespace Game
