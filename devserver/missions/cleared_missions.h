#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

ENUM(MissionKind, int, Mission, Achievement, CharacterMission);

/// Names a mission as cleared in the account's next answer, which is the present one if the account is the caller.
void AnnounceCleared(const Account& account, MissionKind kind, int id);

}  // namespace DevServer
