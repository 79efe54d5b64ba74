/*
 * Shows page dots that are created on demand and reused.
 */
#include "game/ui/navigation/indicator.h"

#include "engine/ui/toggle.h"

namespace Game {

REGISTER(Indicator, _indicatorBase);

void Indicator::SetUp(int pageCount) {
  SetActive(pageCount > 1);
  if (pageCount <= 1) return;
  while (_indicators.Count() < pageCount) _indicators.Add(Instantiate(_indicatorBase, this));
  // Surplus dots are hidden, not destroyed: going from 5 pages to 3 hides the last two.
  for (int page = 0; const auto& dot : _indicators) dot->SetActive(page++ < pageCount);
  MoveTo(0);
}

void Indicator::MoveTo(int page) {
  // A page without a dot is ignored, such as any page before SetUp has made dots.
  if (_indicators.HasIndex(page)) _indicators[page]->SetIsOn(true);
}

}  // namespace Game
