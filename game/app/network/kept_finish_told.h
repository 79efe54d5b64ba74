#pragma once

// Private to the kept finish's own files: the words and popups with which the player is told of a kept finish
// (kept_finish_told.cpp), as the resend tells them.

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "game/app/network/kept_finish.h"
#include "game/ui/popup/popup.h"

namespace Game::KeptFinish {

/// What the player is told of the refused live: its title, why when the reason is the player's own, and what it cost.
std::string Note(const KeptFinishRecord& kept, const RpcException* error = nullptr);
/// What the player is told of a finish given up: by the player's own choice, or by the game after the sign-ins at
/// which it failed alike, with what it cost.
std::string GivenUpNote(const KeptFinishRecord& kept, bool isChosen);
/// What the player is told of a live whose kept finish is lost, named where its note reads.
std::string LostNote(const KeptLiveRecord& live);

Task<> TellAsync(std::string message);
/// True for `ok`, which the back key presses too: a player who steps away from the question keeps the finish, and
/// gives it up only at `cancel`'s own press. `onPressed` is told the button at its press, before the question closes.
Task<bool> AskAsync(std::string message, std::string cancel, std::string ok, Popup::PressHandler onPressed);
/// Tells `note` of a kept finish that goes no more, forgotten at the press of the notice's OK, before it closes: a game
/// ended while it shows tells it again after the next sign-in, and one ended as it closes has told it.
Task<> TellAndForgetAsync(Ref<KeptFinishRecord> kept, std::string note);
/// The game gives the finish up: it goes no more, on the disk before the player is told `note`, and forgotten once
/// told, so that a game ended while it shows tells it again after the next sign-in, and never sends it. Told all the
/// same where the disk refuses it (`MarkGivenUpOrLater`).
Task<> GiveUpAsync(Ref<KeptFinishRecord> kept, std::string note);
/// After the player's give-up of the finish of `title` that the disk refused: until `giveUp` has it on the disk, the
/// player, told that the choice could not be kept on the device, tries again, or backs out (false), and the finish
/// stays kept as it was.
Task<bool> KeepGivingUpAsync(std::string title, std::function<bool()> giveUp);

/// The missions that the answer of a finish counted later cleared, and those of the calls after it, held until the
/// player has been told what its live brought.
Disposable& HeldUntilTold();

}  // namespace Game::KeptFinish
