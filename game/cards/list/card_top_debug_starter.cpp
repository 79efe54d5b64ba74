/*
 * Starts the card menu scene on its own for debugging, with nothing added to the base starter.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/cards/list/card_top_presenter.h"

namespace Game {
namespace {

class CardTopDebugStarter : public ZVNDebugStarter<CardTopPresenter> {
  COMPONENT(CardTopDebugStarter, ZVNDebugStarter<CardTopPresenter>);
};

}  // namespace

REGISTER(CardTopDebugStarter);

}  // namespace Game
