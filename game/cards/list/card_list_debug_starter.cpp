/*
 * Starts the card list scene on its own for debugging, handing the presenter the inputs that an
 * opening screen would otherwise supply.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/player_cards.h"
#include "game/cards/detail/card_detail_presenter.h"
#include "game/cards/list/card_list_cell.h"
#include "game/cards/list/card_list_presenter.h"
#include "game/cards/single_card_presenter.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {
namespace {

/// All the player's cards; a tap opens the card's detail.
class CardListDebugStarter : public ZVNDebugStarter<CardListPresenter> {
  COMPONENT(CardListDebugStarter, ZVNDebugStarter<CardListPresenter>);

 protected:
  Task<> InitializeAsync(Ref<CardListPresenter> scene) override {
    // The new context keeps its defaults: each card can be tapped, no filter of the screen's own
    // applies, and the list starts at the top.
    return scene->InitializeAsync(LoadCardSceneAsync<CardDetailPresenter>, Player::Cards().All().Values(),
                                  GameText::MemberList, New<CardListContext>());
  }
};

}  // namespace

REGISTER(CardListDebugStarter);

}  // namespace Game
