#pragma once

#include <string>

#include "game/app/links/destination.h"
#include "game/masters/fwd.h"

namespace Shared {
struct Card;
}  // namespace Shared

namespace Game {

class CharacterFilterModel;

/// Cards, decks, characters, honors and stamps. Each destination's feature gives it its route; see destination.h.
namespace Routes {

inline const Destination<> CardTop{"scene:CardTop"};
inline const Destination<> DeckEdit{"scene:DeckEdit"};
/// The character, whose card the player has.
inline const Destination<Ref<CharacterMaster>> CharacterTop{"scene:CharacterTop"};
/// The player's own card.
inline const Destination<Ref<Card>> CardDetail{"scene:CardDetail"};
/// The character's clothes, and her parameters to raise; with true, the screen first offers the choice of another.
inline const Destination<Ref<CharacterMaster>, bool> CharacterClothSelect{"scene:CharacterClothSelect"};
inline const Destination<Ref<CharacterMaster>, bool> ParameterUpgrade{"scene:ParameterUpgrade"};
/// Her profile with neither the status header's buttons nor the menu, as the questionnaire's result shows it.
inline const Destination<Ref<CharacterMaster>> BareCharacterProfile{"scene:CharacterProfile/bare"};
/// The player's honors, to choose the one the profile shows.
inline const Destination<> Honor{"scene:Honor"};
/// Lets the player choose which characters to see; the model keeps the choice, and ends when the popup has closed.
inline const Destination<Ref<CharacterFilterModel>> CharacterFilter{"popup:CharacterFilterPopup/model"};
/// One of the characters, unit by unit, with the one given by id marked; none when the list is closed without a
/// choice.
inline const Question<Ref<CharacterMaster>(Array<Ref<CharacterMaster>>, int)> PickCharacter{
    "popup:CharacterUnitsPopup"};
/// A card for a slot of the deck, from a screen on the way to a live: the deck, the slot and the screen's title.
inline const Destination<int, int, std::string> LiveDeckCardSelect{"scene:DeckCardSelect/live"};
inline const Destination<> CharacterSelect{"scene:CharacterSelect"};
inline const Destination<> StampFavorite{"scene:StampFavorite"};

}  // namespace Routes
}  // namespace Game
