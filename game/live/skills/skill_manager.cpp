/*
 * Fires skills at times fixed in advance and answers what the running ones do to score and combo.
 * Initialize chooses the times, and UpdateState compares them with the song's clock, invokes what
 * is due, drops what has ended and moves the gauge. Invoke records each skill's effects, which
 * GetScoreMultiplier and IsComboSupported then read. Reset rewinds the progress but keeps the
 * times, so a live can start over without another Initialize.
 */
#include "game/live/skills/skill_manager.h"
#include "game/live/live_mode.h"

#include "engine/ui/slider.h"
#include "game/app/settings/option.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/show/cutin/cutin_manager_switcher.h"
#include "game/live/show/cutin/live_cutin_manager_base.h"
#include "game/live/show/glyph_warm_up.h"
#include "game/live/skills/skill_timing.h"
#include "game/live/sound/sound_manager.h"

namespace Game {
namespace {

constexpr int SkillsInALive = 5;
/// A live that is shorter has a single skill.
constexpr float ShortLiveSeconds = 60;
constexpr float GaugeMoveBeginSeconds = 0.3f;

}  // namespace

REGISTER(SkillManager, _presenter, _soundManager, _cutinManager, _window, _invokeText, _skillName, _description,
         _skillGauge);

void SkillManager::Initialize(float start, float end, const Array<float>& chartTimes) {
  const auto info = _presenter->StartInfo();
  const int skillCount = _presenter->Model()->Skills().Count();
  // Leaving here chooses no times, and without times UpdateState never invokes a skill.
  if (info->IsLesson() || !_presenter->Rules().FiresSkills || skillCount == 0) return;

  _window->SetActive(Option::Current()->ShowSkillWindow);
  for (const auto& skill : _presenter->Model()->Skills()) {
    WarmUpGlyphs(_invokeText, skill->InvokeText);
    WarmUpGlyphs(_skillName, skill->NameAndLevel);
    WarmUpGlyphs(_description, skill->Parameter.Description());
  }
  // Unless every skill fires, a live of 59 seconds gets one time and a live of exactly 60 gets
  // five.
  const int count = _presenter->Rules().FiresEverySkill ? skillCount
                    : end - start < ShortLiveSeconds    ? 1
                                                        : SkillsInALive;
  _invokeTimes = ChooseSkillTimes(start, end, chartTimes, count);
}

void SkillManager::UpdateState() {
  const float now = _soundManager->Time();
  // At most one skill fires in a call; a second one that is already due waits for the next call.
  if (_invokeCount < _invokeTimes.Count() && _invokeTimes[_invokeCount] <= now) {
    // With fewer times than skills the last skills fire, so the leader's always does.
    const auto& skills = _presenter->Model()->Skills();
    // With five skills and a single time the index is 5 - 1 + 0 = 4, the last skill.
    Invoke(skills[skills.Count() - _invokeTimes.Count() + _invokeCount++]);
  }
  // Without this return the closing animation would restart on every call while no skill runs.
  if (_activeSkills.IsEmpty()) return;

  _activeSkills.RemoveAll([now](const ActiveSkill& skill) { return skill.EndTime < now; });
  if (_activeSkills.Any()) {
    // The bounds are reversed so that the gauge drains: from 10 to 14 seconds, a clock at 11 gives
    // 0.75. It follows the latest invoked skill that still runs, which need not be the one that
    // ends last.
    _skillGauge->SetValue(InverseLerp(_activeSkills.Last().EndTime, _activeSkills.Last().GaugeStartTime, now));
  } else {
    _window->Restart("Skill_Close");
  }
}

void SkillManager::Invoke(const Ref<LiveSkillModel>& skill) {
  const auto model = _presenter->Model();
  const SkillParameterValues& values = skill->Parameter.Values();
  const float now = _soundManager->Time();
  // The factors multiply: 5 seconds with 1.2 and 1.5 last 9 seconds.
  const float seconds =
      skill->Parameter.Seconds() * model->Passive().SkillDurationMultiplier * model->SkillLengthBuff();
  _activeSkills.Add({values, now + GaugeMoveBeginSeconds, now + seconds});
  model->AddHP(values.RecoveryValue);
  // Supports pile up across skills and do not expire with EndTime; they go when used or on Reset.
  _comboSupportCount += values.ComboSupportCount;

  _invokeText->SetText(skill->InvokeText);
  _skillName->SetText(skill->NameAndLevel);
  _description->SetText(skill->Parameter.Description());
  _window->Restart("Skill_Window");

  if (Option::Current()->ShowSkillCutin) _cutinManager->Current()->Play(skill->Card->Id);
  // Comes last, so subscribers find the skill's effects already in force.
  _onInvoked.OnNext(skill);
}

float SkillManager::GetScoreMultiplier(const Note& note, Evaluation evaluation) const {
  // Relies on Perfect and anything better having the lowest enum values.
  const bool isOwnPerfect = evaluation <= Evaluation::Perfect && !note.IsAssisted();
  // Overlapping skills add their percentages: 30 and 20 give 1.5, not 1.56.
  const int percent = _activeSkills.Sum([=](const ActiveSkill& skill) {
    return skill.Values.ScoreUpRate + (isOwnPerfect ? skill.Values.PerfectScoreUpRate : 0);
  });
  return 1 + 0.01f * static_cast<float>(percent);
}

bool SkillManager::IsComboSupported(Evaluation evaluation) {
  // A judgement that keeps the combo returns false too, without spending a support.
  if (IsConnected(evaluation) || _comboSupportCount == 0) return false;
  --_comboSupportCount;
  return true;
}

bool SkillManager::WillInvoke(float withinSeconds) const {
  const float now = _soundManager->Time();
  // Both limits are exclusive: at 10 seconds with a window of 3, a time of 12.9 counts, but 10 and
  // 13 do not.
  return _invokeTimes.Any([=](float time) { return now < time && time - now < withinSeconds; });
}

void SkillManager::Reset() {
  _invokeCount = 0;
  _comboSupportCount = 0;
  // Must be asked before the list is cleared, as only a window that is still open needs closing.
  if (_activeSkills.Any()) _window->Restart("Skill_Close");
  _activeSkills.Clear();
}

}  // namespace Game
