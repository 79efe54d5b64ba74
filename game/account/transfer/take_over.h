#pragma once

#include <string>

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Shared {
struct SNSDeepLinkData;
}

namespace Game {

class SNSLoginManagerBase;

/// Saves the token of the account taken over as this device's; then, as a flow of the screen, says that the game
/// starts again and loads the title. An answer that holds no token is refused, and the device stays as it was.
Task<> FinishTakeOverAsync(std::string token);

/// Takes over the account of a sign-in with `manager`, or, given `continueData`, of the link that brought its outcome
/// after the game had been closed; then finishes as above. A failure of the sign-in or of the server is told to the
/// player and ends with false; the player's own cancel ends it cancelled.
Task<bool> TakeOverBySignInAsync(Ref<SNSLoginManagerBase> manager, Ref<Shared::SNSDeepLinkData> continueData = nullptr);

/// Finishes the link or the take-over whose outcome `link` brings, after the game was closed while the player signed
/// in, and says how it went. `owner` is the screen that resumes it.
Task<> ResumeSignInAsync(Ref<Shared::SNSDeepLinkData> link, Ref<GameObject> owner);

}  // namespace Game
