#pragma once

#include <functional>

#include "engine/async/task.h"
#include "game/prelude.h"
#include "shared/objects/deck.h"

namespace Game {

/// The one road by which screens change the player's decks.
class DeckHelper {
 public:
  using Converter = std::function<void(Deck&)>;

  /// Applies `convert` to a copy, which replaces the player's deck once the server has accepted it. A refusal by the
  /// server is explained and ends normally. A change that leaves the main deck short of a main member is explained and
  /// ends as cancelled.
  static Task<> SaveAsync(int deckId, Converter convert);
};

}  // namespace Game
