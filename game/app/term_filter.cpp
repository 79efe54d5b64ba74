#include "game/app/term_filter.h"

#include "game/app/links/routes/home.h"
#include "game/app/network/kept_finish.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"

namespace Game {

bool AdmitOrExplain(bool isOpen, const std::function<void()>& onInvalid, const std::optional<std::string>& message) {
  if (isOpen) return true;

  ShowMessageAsync(message.value_or(GameText::EventEnded)).Forget();
  if (onInvalid) onInvalid();
  return false;
}

std::string EventEndedMessage(const Ref<EventMaster>& event) {
  const std::string ended = GameText::EventEnded;
  return event && event->IsCountingTerm() ? ended + "\n" + std::string(GameText::PleaseWaitForResult) : ended;
}

Task<> LeaveEndedEventAsync(Ref<EventMaster> event) {
  co_await ShowMessageAsync(EventEndedMessage(event));
  // A live's finish refused so is told with what the live cost before the player is led away.
  co_await KeptFinish::TellRefusedAsync();
  if (!Routes::Home.IsCurrent()) Routes::Home.OpenAsync().Forget();
  throw OperationCanceled();
}

}  // namespace Game
