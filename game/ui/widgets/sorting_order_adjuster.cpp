/*
 * Keeps a list of the live canvases under this component and gives a newcomer one order more than
 * the highest, from MinSortOrder up.
 */
#include "game/ui/widgets/sorting_order_adjuster.h"

namespace Game {
namespace {

Array<Ref<Canvas>>& CanvasList() {
  // Never freed, so OnDestroy can still use it while the program shuts down.
  static auto& canvases = *new Array<Ref<Canvas>>;
  return canvases;
}

}  // namespace

REGISTER(SortingOrderAdjuster);

void SortingOrderAdjuster::Awake() {
  int order = MinSortOrder;
  for (const auto& other : CanvasList()) order = std::max(order, other->SortingOrder() + 1);
  const auto canvas = GetComponent<Canvas>();
  canvas->SetSortingOrder(order);
  CanvasList().Add(canvas);
}

void SortingOrderAdjuster::OnDestroy() { CanvasList().Remove(GetComponent<Canvas>()); }

}  // namespace Game
