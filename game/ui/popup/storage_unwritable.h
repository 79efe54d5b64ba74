#pragma once

// What the player is told when the device's storage refuses a write: that it could not be written, and that room must
// be freed, with a retry where the press can be made again at once.

#include <exception>
#include <functional>

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game::StorageUnwritable {

/// Whether `failure` is a write that the device's storage refused.
bool IsUnwritten(std::exception_ptr failure) noexcept;
/// Runs `action` until it ends without a write that the storage refuses: each refusal is told, and the player frees
/// room and tries again, or closes the notice (false). Any other failure passes.
Task<bool> UntilWrittenAsync(std::function<Task<>()> action);
/// Tells the player that a write of what was pressed could not be made, one notice at a time: the press can be made
/// again once room is freed.
Task<> TellAsync();

}  // namespace Game::StorageUnwritable
