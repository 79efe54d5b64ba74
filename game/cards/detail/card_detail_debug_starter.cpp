/*
 * Registers a debug starter for the card detail screen; its behaviour comes entirely from the
 * single-card base, instantiated with CardDetailPresenter.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/cards/detail/card_detail_presenter.h"
#include "game/cards/single_card_debug_starter_base.h"

namespace Game {
namespace {

class CardDetailDebugStarter : public SingleCardDebugStarterBase<CardDetailPresenter> {
  COMPONENT(CardDetailDebugStarter, SingleCardDebugStarterBase<CardDetailPresenter>);
};

}  // namespace

REGISTER(CardDetailDebugStarter);

}  // namespace Game
