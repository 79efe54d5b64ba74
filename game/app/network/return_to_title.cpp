/*
 * Sends the player back to the title and lets other code notice that return. One token source
 * stands for the stay since the last return, and one task for the loading of the title;
 * `ReturnToTitle` replaces both, and the queries only read them. The question at the end leads
 * either back to its caller or through that same return.
 */
#include "game/app/network/return_to_title.h"

#include "game/app/links/routes/home.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/input/input_block_controller.h"

namespace Game {
namespace {

CancellationTokenSource& Visit() {
  static auto& visit = *new CancellationTokenSource;
  return visit;
}

Task<>& Return() {
  static auto& change = *new Task<>;
  return change;
}

}  // namespace

void ReturnToTitle() {
  // The new source is in place before the old one is cancelled, so work that asks for
  // `UntilReturnToTitle` while it is being cancelled gets a live token.
  std::exchange(Visit(), {}).Cancel();
  PopupRoot::DestroyAllPopups();
  InSceneLoading::HideAsync().Forget();
  Return() = Routes::Title.OpenAsync();
  Return().Forget();
}

namespace {
bool isCacheClearRequested = false;
}  // namespace

void ReturnToTitleClearingCache() {
  isCacheClearRequested = true;
  ReturnToTitle();
}

bool TakeCacheClearRequest() { return std::exchange(isCacheClearRequested, false); }

bool IsReturningToTitle() { return !Return().IsCompleted(); }

CancellationToken UntilReturnToTitle() { return Visit().Token(); }

Task<> ContinueOrReturnToTitleAsync(std::string title, std::string message, std::string continueCaption) {
  {
    const auto reachable = InputBlockController::GiveWayWhileHeld();
    do {
      // OK ends the task and the caller goes on. Refusing the confirmation below asks this
      // question again.
      if (co_await Popup(title).ShowOkCancelPopupAsync(message, GameText::ReturnToTitle, continueCaption)) co_return;
    } while (!co_await ShowConfirmAsync(GameText::ReturnToTitleConfirmLong));
  }
  ReturnToTitle();
  // Keeps the caller from going on with its work once the title is loading.
  throw OperationCanceled();
}

}  // namespace Game
