#include "engine/text/text.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {
namespace {

// Makes the `textKey` of a template a key of the UI text table.
[[maybe_unused]] const auto formerResolver = Engine::Text::SetKeyResolver(&DefinedGameTextType::GetText);

}  // namespace
}  // namespace Game
