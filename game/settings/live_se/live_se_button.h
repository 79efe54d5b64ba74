#pragma once

#include "engine/audio/playback.h"
#include "engine/math/color.h"
#include "game/ui/widgets/single_touch_button.h"
#include "pumice/sound/single_acb_player.h"
#include "shared/logic/evaluation.h"

namespace Game {

struct LiveSEMaster;

/// `<LiveSEEvaluation>`: plays a sound's judgements one after another, and names each above the button that was tapped.
class LiveSESettingEvaluationView : public Component {
  COMPONENT(LiveSESettingEvaluationView, Component);

 public:
  void Play(const Ref<LiveSEMaster>& sound, const Ref<RectTransform>& button);
  void BeginLongLoop(const Ref<LiveSEMaster>& sound, const Ref<RectTransform>& button);
  /// With a button, the hold ends in a judgement.
  void EndLongLoop(const Ref<RectTransform>& button);
  /// Skips the next `Play`.
  void Pause() { _isPaused = true; }

 private:
  void Prepare(const Ref<LiveSEMaster>& sound, const Ref<RectTransform>& button);

  Ref<Animation> _showAnimation;
  Array<Evaluation> _evaluations;
  /// One for each of `_evaluations`.
  Array<Ref<GameObject>> _evaluateLabels;

  Ref<SingleAcbPlayerOf<Evaluation>> _sePlayer;
  Playback _playback;
  int _index = 0;
  Ref<LiveSEMaster> _master;
  Weak<RectTransform> _showTransform;
  bool _isPaused = false;
};

/// `<LiveSEButton>`: tries a sound out. A long loop sounds for as long as the button is held.
class LiveSEButton : public SingleTouchButton {
  COMPONENT(LiveSEButton, SingleTouchButton);

 public:
  void SetData(Ref<LiveSEMaster> sound);

 private:
  void PointerDown(const PointerEvent& event) override;
  void PointerClick(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;
  void PointerExit(const PointerEvent& event) override;

  /// The one of the popup or scene that the button is in.
  Ref<LiveSESettingEvaluationView> EvaluationView() const;
  Task<> PlayAsync();

  Ref<Graphic> _categoryMark;
  /// By `LiveSECategory`.
  Array<Color> _categoryColors;
  Ref<Text> _buttonText;

  Ref<LiveSEMaster> _master;
};

}  // namespace Game
