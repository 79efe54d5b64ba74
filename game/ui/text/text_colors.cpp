#include "engine/scene/resources.h"
#include "engine/text/rich_text_colors.h"

namespace Game {
namespace {

// The texts of the tables name colours as a web page does. A caution in "red" and a highlight in "yellow" are drawn
// in the look's own shades, so that they read as the game's warning and highlight and not as a page's pure colours.
std::optional<Engine::Color> ThemeShade(std::string_view name) {
  if (name == "red") return Engine::Resources::Constant<Engine::Color>("danger");
  if (name == "yellow") return Engine::Resources::Constant<Engine::Color>("gold");
  return std::nullopt;
}

[[maybe_unused]] const auto formerResolver = Engine::SetColorNameResolver(&ThemeShade);

}  // namespace
}  // namespace Game
