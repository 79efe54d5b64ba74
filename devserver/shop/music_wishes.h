#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

/// The songs that a player hopes to be given, which friends see in that player's shop and profile.
struct MusicWishes : RefCounted {
  Array<int> MusicIds;
  RECORD(MusicWishes, MusicIds);
};

}  // namespace DevServer
