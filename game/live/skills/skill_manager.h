#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/ui/card/skill_parameter.h"
#include "shared/logic/evaluation.h"

namespace Game {

class CutinManagerSwitcher;
class LiveMainPresenter;
class LiveSkillModel;
class Note;
class SoundManager;

/// Fires the deck's skills one after another, and shows the latest in a window.
class SkillManager : public Component {
  COMPONENT(SkillManager, Component);

 public:
  /// Decides when the skills fire, from the times that the chart offers.
  void Initialize(float start, float end, const Array<float>& chartTimes);
  void UpdateState();
  void Reset();

  float GetScoreMultiplier(const Note& note, Evaluation evaluation) const;
  /// Uses up a combo support if the judgement would break the combo.
  bool IsComboSupported(Evaluation evaluation);
  bool WillInvoke(float withinSeconds) const;
  const Array<float>& InvokeTimes() const { return _invokeTimes; }
  Observable<Ref<LiveSkillModel>> OnInvoked() const { return _onInvoked; }

 private:
  struct ActiveSkill {
    SkillParameterValues Values;
    float GaugeStartTime = 0;
    float EndTime = 0;
  };

  void Invoke(const Ref<LiveSkillModel>& skill);

  Weak<LiveMainPresenter> _presenter;
  Weak<SoundManager> _soundManager;
  Weak<CutinManagerSwitcher> _cutinManager;
  Ref<Animation> _window;
  Ref<Text> _invokeText;
  Ref<Text> _skillName;
  Ref<Text> _description;
  Ref<ProgressBar> _skillGauge;

  Array<float> _invokeTimes;
  Array<ActiveSkill> _activeSkills;
  int _invokeCount = 0;
  int _comboSupportCount = 0;
  Subject<Ref<LiveSkillModel>> _onInvoked;
};

}  // namespace Game
