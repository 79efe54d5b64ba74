#pragma once

#include "engine/core/object.h"
#include "game/prelude.h"

namespace Game {

/// A friend who makes a private room may ask their friends in. While a screen where the player looks for something to
/// play is open, the server is asked now and then whether such a room waits for the player, and the first that has not
/// been offered yet comes as its invitation link would: "{owner}のプライベートルームに行きますか？", which leads into
/// the room with its key.
namespace RoomInvitations {

/// Asks as soon as links may lead the player away, and every so often after that, for as long as `screen` lives. A
/// look that fails is quiet: the next one asks again.
void WatchWhile(const Ref<Object>& screen);

}  // namespace RoomInvitations
}  // namespace Game
