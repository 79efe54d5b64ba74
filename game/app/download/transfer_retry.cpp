/*
 * Decides after a failed transfer whether to try again, silently at first and then by asking the
 * player.
 */
#include "game/app/download/transfer_retry.h"

#include "game/app/network/return_to_title.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "pumice/input/input_block_controller.h"

namespace Game {
namespace {

Task<bool> AskAsync() {
  // Lifts the input block, as a download's display sets one, so that the dialogue can be answered.
  auto reachable = InputBlockController::GiveWayWhileHeld();
  const bool retries = co_await ShowConfirmAsync(GameText::ServerConnectionFailed,
                                                               GameText::ReturnToTitle, GameText::Retry);
  reachable.Dispose();
  if (retries) co_return true;
  ReturnToTitle();
  // Ends the transfer by an exception, so a caller does not get false as an answer.
  throw OperationCanceled();
}

}  // namespace

Task<bool> TransferRetry::operator()(const Network::RequestException&) {
  if (_failures == 0) _abandoned = UntilReturnToTitle();
  _abandoned.ThrowIfCancellationRequested();
  // With `SilentRetries` at 2, failures 3, 6 and 9 ask.
  const bool asks = ++_failures % (SilentRetries + 1) == 0;

  static auto& dialogue = *new Task<bool>;
  // All transfers share one dialogue: whichever fails while it is open waits for its answer, even
  // if its own count would not ask yet.
  if (!dialogue.IsCompleted()) return dialogue;
  return asks ? dialogue = AskAsync() : Task<bool>::FromResult(true);
}

}  // namespace Game
