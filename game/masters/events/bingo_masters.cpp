/*
 * Registers the rules of bingo events and picks a bingo card's settings and picture by its number.
 */
#include "game/masters/events/bingo_masters.h"

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "game/masters/events/event_type_rules.h"
#include "shared/extensions/event_type_extensions.h"

namespace Game {

namespace {

// Initialising this constant is what performs the registration.
const bool registered = EventTypeRules::Register(EventType::Bingo, {.LoginBonus = ToLoginBonusType(EventType::Bingo)});

}  // namespace

Ref<BingoCardMaster> BingoCardMaster::GetByCardNumber(BingoCardType type, int cardNumber) {
  // The last match wins, so the rows of a type must be stored by ascending MinCardNumber: with
  // rows from 1 and 10, card 12 takes the second.
  return LastOrDefault([&](const auto& row) { return row->CardType == type && row->MinCardNumber <= cardNumber; });
}

std::string BingoCardMaster::GetTexturePath(int cardNumber) const {
  // With three pictures and a MinCardNumber of 10, card 14 uses index 4 mod 3 = 1.
  return Format(ImagePathFormat, CardImageIDs[Remainder(cardNumber - MinCardNumber, CardImageIDs.Count())]);
}

}  // namespace Game
