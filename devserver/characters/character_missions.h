#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

/// Counts a finished live towards the character missions of every member of the deck that played it.
void CountCharacterMissions(const Account& account, int deckId);

/// Counts a finished live towards the character missions of the characters of these cards (0 is an empty slot).
void CountCharacterMissions(const Account& account, const Array<int>& cardIds);

}  // namespace DevServer
