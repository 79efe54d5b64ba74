/*
 * Holds the concrete room module's type in one slot for the whole program, and throws when asked
 * for it before a feature has filled it.
 */
#include "game/live/live_room.h"

namespace Game {
namespace {

// A function's own static is ready even when another file's initialiser calls `SetKind` first.
const Type*& RegisteredKind() {
  static const Type* kind = nullptr;
  return kind;
}

}  // namespace

REGISTER(LiveRoomModule);

const Type& LiveRoomModule::Kind() {
  if (!RegisteredKind()) throw InvalidOperationError("No feature holds rooms");
  return *RegisteredKind();
}

bool LiveRoomModule::SetKind(const Type& kind) {
  RegisteredKind() = &kind;
  return true;
}

}  // namespace Game
