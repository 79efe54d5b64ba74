#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "shared/services/gacha_service.h"

namespace Game {

/// One draw button of the gacha top: the option it draws and what it announces.
struct GachaButtonPlan {
  Ref<GachaDrawMaster> Target;
  int DrewLimitCount = 0;  ///< Draws of the option under its limit so far.
  /// 0 for a normal gacha, the audition's draws for an audition, else the step the next draw is on.
  int StepCount = 0;
  bool CanDraw = false;
};

/// What the status says of one gacha, a missing entry counting as none.
class GachaStanding {
 public:
  GachaStanding(Ref<GachaMaster> gacha, Ref<Shared::GachaStatus> status);

  int LimitCount(int drawId) const;
  Ref<Shared::GachaAuditionCount> Audition() const;
  Array<int> RouletteIds() const;
  int FesGaugeAmount() const;

  /// Whether the option can still be drawn: within its limit, or for an audition, within the gacha's cycles.
  bool CanDrawGacha(const Ref<GachaDrawMaster>& draw) const;

  /// One button for each kind of draw (its amounts and stock), by the rules of the gacha's type: a step-up gacha
  /// offers only its current step, an audition only options whose draws are not used up, a guaranteed or roulette
  /// gacha only options within their limits.
  Array<GachaButtonPlan> PlanButtons() const;

 private:
  bool IsShown(const Ref<GachaDrawMaster>& draw, const Array<Ref<GachaDrawMaster>>& draws) const;
  int StepCount() const;

  Ref<GachaMaster> _gacha;
  Ref<Shared::GachaStatus> _status;
};

}  // namespace Game
