/*
 * Passes a given text on to the label that displays it.
 */
#include "game/ui/widgets/not_found_message.h"

#include "engine/text/text.h"

namespace Game {

REGISTER(NotFoundMessage, _message);

void NotFoundMessage::SetMessage(std::string message) { _message->SetText(std::move(message)); }

}  // namespace Game
