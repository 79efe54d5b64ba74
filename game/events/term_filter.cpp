/*
 * Turns away actions on an event that is out of term, with a message.
 */
#include "game/events/term_filter.h"

#include "game/app/links/routes.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"

namespace Game {

bool AdmitOrExplain(bool isOpen, const std::function<void()>& onInvalid, const std::optional<std::string>& message) {
  if (isOpen) return true;

  // Not awaited, so onInvalid runs without waiting for the message to close.
  ShowMessageAsync(message.value_or(DefinedGameTextType::EventEnded)).Forget();
  if (onInvalid) onInvalid();
  return false;
}

Task<> LeaveEndedEventAsync() {
  co_await ShowMessageAsync(DefinedGameTextType::EventEnded);
  Routes::Home.OpenAsync().Forget();
  // Unwinds the awaiting caller, so nothing after its await runs.
  throw OperationCanceled();
}

}  // namespace Game
