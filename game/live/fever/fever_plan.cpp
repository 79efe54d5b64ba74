/*
 * Works out a fever's times, the perfects needed and the score multiplier from the chart's note
 * times and the player's passive skills. The window for filling the gauge closes a configured
 * margin before the fever begins.
 */
#include "game/live/fever/fever_plan.h"

#include "engine/core/numbers.h"
#include "game/live/live_config.h"
#include "shared/logic/live_calculator.h"

namespace Game {
namespace {

/// A fever with this share of all notes doubles the score.
constexpr float DoublingShare = 0.28f;

}  // namespace

FeverPlan::FeverPlan(const Array<float>& noteTimes, float prepare, float begin, float end,
                     const PassiveSkillData& passive)
    : PrepareTime(prepare),
      FinishPrepareTime(begin - LiveConfig::Instance().FeverMargin()),
      BeginTime(begin),
      EndTime(end),
      HasSupport(passive.HasFeverSupport) {
  const auto preparing = static_cast<float>(
      noteTimes.Count([this](float time) { return PrepareTime < time && time < FinishPrepareTime; }));
  // The needed share grows with the notes and stops at 0.8 from 60 notes on. With 30 notes and a
  // gauge multiplier of 1, it is 0.65 × 30 = 19.5, rounded up to 20.
  NeedCount = CeilToInt(std::min(0.5f + 0.005f * preparing, 0.8f) * passive.FeverGaugeMultiplier * preparing);

  const int inFever = noteTimes.Count([=](float time) { return begin <= time && time < end; });
  // Keeps both divisions below from a zero divisor; a fever without notes stays at the base of 1.
  if (inFever > 0) {
    const float share = static_cast<float>(inFever) / static_cast<float>(noteTimes.Count());
    // Before the clamp, a share of 0.28 gives 2, and 0.56 gives about 1.32.
    Multiplier = Clamp(2 * std::pow(DoublingShare / share, 0.6f), 1.1f, LiveCalculator::MaxFeverMultiplier);
  }
  // Applied after the clamp, so the passive bonus is not held to its limits.
  Multiplier *= passive.FeverMultiplier;
}

}  // namespace Game
