#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

/// Counts a finished live towards the character missions of every member of the deck that played it.
void CountCharacterMissions(const Account& account, int deckId);

}  // namespace DevServer
