#pragma once

#include "devserver/frame/account.h"
#include "game/masters/fwd.h"

namespace DevServer {

/// Grants the rewards of the ranks that the character has passed since she stood at `rankBefore`.
void GrantRankRewards(const Account& account, const CharacterMaster& character, int rankBefore);

}  // namespace DevServer
