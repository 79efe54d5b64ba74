#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class LiveMainPresenter;
class LiveStartInfo;
class NormalPauseManager;
class SeekBar;

/// The practice tools: a seek bar over the chart's density, jumps, a cue point and a stop.
class TrainingLiveManager : public Component {
  COMPONENT(TrainingLiveManager, Component);

 public:
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  /// Runs past the song's end, until the player leaves.
  Task<> MainLoopAsync();
  /// Plays on from `time`.
  void Reset(float time);

 private:
  void WireControls();
  void DrawDensity();
  void SetCue();
  void ToggleStop();
  float Now() const;

  Weak<LiveMainPresenter> _presenter;
  Array<Ref<GameObject>> _hiddenInTraining;
  Ref<RawImage> _densityImage;
  Ref<SeekBar> _trainingSeekBar;
  Ref<RectTransform> _cueMarker;
  Ref<Button> _backButton;
  Ref<Button> _forwardButton;
  Ref<Button> _setCueButton;
  Ref<Button> _playCueButton;
  Ref<Button> _stopButton;
  Ref<GameObject> _stopIcon;
  Ref<GameObject> _playIcon;
  Ref<GameObject> _stopCover;

  Ref<NormalPauseManager> _pauseManager;
  float _cueTime = 0;
};

}  // namespace Game
