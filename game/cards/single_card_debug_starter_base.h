#pragma once

#include "engine/core/errors.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/player_cards.h"
#include "game/cards/single_card_presenter.h"

namespace Game {

/// Opens a card's scene alone for the first of the player's cards that it takes.
template <std::derived_from<ISingleCardPresenter> T>
class SingleCardDebugStarterBase : public ZVNDebugStarter<T> {
  GENERIC_COMPONENT(SingleCardDebugStarterBase, (ZVNDebugStarter<T>));

 protected:
  /// Whether the scene can be opened for the card.
  virtual bool IsValid(const Ref<Card>& card) const { return true; }

  Task<> InitializeAsync(Ref<T> scene) override {
    const auto card = Player::Cards().All().Values().FirstOrDefault([this](const auto& each) { return IsValid(each); });
    if (!card) throw InvalidOperationError(T::StaticType().Name() + " opens for none of the player's cards");
    return static_cast<ISingleCardPresenter&>(*scene).InitializeAsync(card);
  }
};

}  // namespace Game
