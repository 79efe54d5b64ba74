/*
 * Works out the draw sizes, the count text and the right to move on from the box's status and
 * master rows, keeping nothing between calls.
 */
#include "game/gacha/box/box_gacha_rules.h"

#include <cmath>
#include <limits>

#include "engine/core/format.h"

namespace Game {

Array<int> BoxGachaRules::DrawCounts(const Shared::BoxGachaStatus& status, int buttonCount) {
  const int left = LeftCount(status);
  Array<int> counts;
  for (int i = 0; i < buttonCount; ++i) {
    const float power = std::pow(10.0f, static_cast<float>(i));
    const int nominal =
        std::isfinite(power) && power < 2147483648.0f ? static_cast<int>(power) : std::numeric_limits<int>::min();
    // One more than the button before. With 25 left, the third button tests 11; if CanDraw accepts
    // it, the button gives min(100, 25) = 25, otherwise it keeps 100.
    const int candidate = i == 0 ? nominal : counts[i - 1] + 1;
    counts.Add(status.CanDraw(candidate) ? std::min(nominal, left) : nominal);
  }
  return counts;
}

std::string BoxGachaRules::LeftCountText(const BoxGachaMaster& master, const Shared::BoxGachaStatus& status) {
  const bool isChosen = status.SelectedJackpotId >= 1;
  const int step = std::min(status.StepNumber, master.TableIds.Count());
  // Steps outside the list use its nearest end: with 3 tables, step 5 reads index 2 and step 0
  // reads index 0.
  const int tableId = master.TableIds[std::max(step, 1) - 1];
  int total = 0;
  for (const auto& prize : BoxGachaTableMaster::Where([&](const auto& row) { return row->TableId == tableId; }))
    total += prize->MaxCount;
  return Format("{0}/{1}", LeftCount(status) + (isChosen ? 0 : 1), total + 1);
}

bool BoxGachaRules::CanShiftNextBox(const BoxGachaMaster& master, const Shared::BoxGachaStatus& status) {
  const int tables = master.TableIds.Count();
  return (status.StepNumber < tables && status.GotJackpot()) || (status.StepNumber >= tables && status.IsEmpty());
}

}  // namespace Game
