/*
 * Registers a debug starter for the limit break screen that accepts only cards able to break,
 * since the screen previews one break further.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/cards/growth/limit_break_presenter.h"
#include "game/cards/single_card_debug_starter_base.h"

namespace Game {
namespace {

class LimitBreakDebugStarter : public SingleCardDebugStarterBase<LimitBreakPresenter> {
  COMPONENT(LimitBreakDebugStarter, SingleCardDebugStarterBase<LimitBreakPresenter>);

 protected:
  bool IsValid(const Ref<Card>& card) const override { return card->CanLimitBreak(); }
};

}  // namespace

REGISTER(LimitBreakDebugStarter);

}  // namespace Game
