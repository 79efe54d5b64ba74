#pragma once

#include "devserver/frame/account.h"
#include "shared/services/music_service.h"

namespace DevServer {

/// Gives the account the songs that wait for it, and answers those presents.
Array<Ref<MusicPresent>> ReceiveMusicPresents(const Account& account);

}  // namespace DevServer
