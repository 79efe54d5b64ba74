/*
 * Tells storage refusals from other failures by exception type and puts them to the player. One
 * path loops between the action and a retry notice; the other shows a plain notice, with a static
 * flag that keeps out a second one.
 */
#include "game/ui/popup/storage_unwritable.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/title_texts.h"
#include "game/ui/popup/popup.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/save_data/save_data.h"

namespace Game::StorageUnwritable {

// The failure must not be null, since rethrowing a null pointer is undefined; UntilWrittenAsync
// asks only after IsFaulted.
bool IsUnwritten(std::exception_ptr failure) noexcept {
  try {
    std::rethrow_exception(failure);
  } catch (const SaveDataSerializeException&) {
    return true;
  } catch (const IoError&) {
    return true;
  } catch (...) {
    return false;
  }
}

Task<bool> UntilWrittenAsync(std::function<Task<>()> action) {
  for (;;) {
    const auto done = co_await action().Settled();
    if (!done.IsFaulted() || !IsUnwritten(done.Failure())) {
      // Rethrows a failure of another kind, so true is reached only on success.
      done.Result();
      co_return true;
    }
    Log::Warning(Format("The device's storage cannot be written: {0}", Failures::Describe(done.Failure())));
    const auto reachable = InputBlockController::GiveWayWhileHeld();
    if (!co_await Popup(GameText::Error)
             .ShowOkCancelPopupAsync(GameText::StorageUnwritable, GameText::Close, GameText::Retry)) {
      co_return false;
    }
  }
}

Task<> TellAsync() {
  static bool isTelling = false;
  if (std::exchange(isTelling, true)) co_return;
  // Clears the flag on each way out, also when the popup throws; otherwise no later notice could
  // show.
  const Disposable told([] { isTelling = false; });
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  co_await Popup(GameText::Error).ShowOkPopupAsync(GameText::StorageUnwritable);
}

}  // namespace Game::StorageUnwritable
