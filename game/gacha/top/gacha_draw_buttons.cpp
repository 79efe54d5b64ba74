/*
 * Works out which draw buttons a gacha shows, from its master data and the player's status.
 * PlanButtons groups the draws that look alike, filters each group through IsShown and
 * CanDrawGacha, and makes one plan from the best option left. The readers of the status turn
 * absent maps into zero or empty values, so the rules need no checks of their own.
 */
#include "game/gacha/top/gacha_draw_buttons.h"

#include "engine/core/format.h"

namespace Game {

GachaStanding::GachaStanding(Ref<GachaMaster> gacha, Ref<Shared::GachaStatus> status)
    : _gacha(std::move(gacha)), _status(std::move(status)) {}

int GachaStanding::LimitCount(int drawId) const {
  return _status->LimitCounts.IsAbsent() ? 0 : _status->LimitCounts.GetValueOrDefault(drawId);
}

Ref<Shared::GachaAuditionCount> GachaStanding::Audition() const {
  const auto found =
      _status->AuditionCounts.IsAbsent() ? nullptr : _status->AuditionCounts.GetValueOrDefault(_gacha->Id);
  return found ? found : New<Shared::GachaAuditionCount>();
}

Array<int> GachaStanding::RouletteIds() const {
  return _status->RouletteIds.IsAbsent() ? Array<int>{} : _status->RouletteIds.GetValueOrDefault(_gacha->Id);
}

int GachaStanding::FesGaugeAmount() const {
  return _status->FesGachaGaugeAmounts.IsAbsent() ? 0 : _status->FesGachaGaugeAmounts.GetValueOrDefault(_gacha->Id);
}

bool GachaStanding::CanDrawGacha(const Ref<GachaDrawMaster>& draw) const {
  if (_gacha->Type == GachaType::Audition)
    return _gacha->StepLoopCount == 0 || Audition()->LimitCount < _gacha->StepLoopCount;
  // A limit of 0 means no limit; with a limit of 3, the third draw is the last.
  return draw->DrawLimit == 0 || LimitCount(draw->Id) < draw->DrawLimit;
}

bool GachaStanding::IsShown(const Ref<GachaDrawMaster>& draw, const Array<Ref<GachaDrawMaster>>& draws) const {
  switch (_gacha->Type) {
    case GachaType::Normal: return true;
    case GachaType::Audition: return Audition()->AuditionCount < draw->DrawLimit;
    case GachaType::StepUp:
      // The current step: the first, by id, that can still be drawn.
      return CanDrawGacha(draw) &&
             draws.All([&](const auto& other) { return other->Id >= draw->Id || !CanDrawGacha(other); });
    default: return CanDrawGacha(draw);
  }
}

int GachaStanding::StepCount() const {
  if (_gacha->Type == GachaType::Normal) return 0;
  if (_gacha->Type == GachaType::Audition) return Audition()->AuditionCount;
  int drawn = 0;
  for (const auto& draw : _gacha->GetDraws()) drawn += LimitCount(draw->Id);
  // The step about to be drawn: after two draws this gives 3.
  return drawn + 1;
}

Array<GachaButtonPlan> GachaStanding::PlanButtons() const {
  const auto draws = _gacha->GetDraws();
  // Draws with the same amounts and the same stock share a button. Amounts 10 and 1 with stock 3
  // give "10,1,3"; the commas keep 1 and 11 apart from 11 and 1.
  const auto keyOf = [](const Ref<GachaDrawMaster>& draw) {
    std::string key;
    for (const int amount : draw->DrawAmounts) key += std::to_string(amount) + ",";
    return key + std::to_string(draw->StockPrimaryKey);
  };
  // Keys keep the order in which they first occur among the draws, and the buttons follow it.
  Array<std::string> keys;
  for (const auto& draw : draws) {
    if (!keys.Contains(keyOf(draw))) keys.Add(keyOf(draw));
  }
  Array<GachaButtonPlan> plans;
  for (const auto& key : keys) {
    auto options = draws.Where([&](const auto& draw) { return keyOf(draw) == key && IsShown(draw, draws); });
    // Stable: those that can still be drawn first, then the cheapest.
    options = options.OrderBy([&](const auto& draw) { return std::pair{!CanDrawGacha(draw), draw->StockAmount}; });
    if (options.IsEmpty()) continue;
    const auto& target = options.First();
    // CanDraw may be false here, since a normal gacha's options stay shown after their limit is
    // used up.
    plans.Add({.Target = target,
               .DrewLimitCount = LimitCount(target->Id),
               .StepCount = StepCount(),
               .CanDraw = CanDrawGacha(target)});
  }
  return plans;
}

}  // namespace Game
