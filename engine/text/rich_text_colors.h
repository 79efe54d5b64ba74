#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace Engine {

/// Gives the colour that a text's tag names by a word ("red"), or none to take the word's usual colour.
using ColorNameResolver = std::optional<Color> (*)(std::string_view lowercaseName);

/// Lets the look draw the colours that texts name in its own shades; returns the former resolver.
ColorNameResolver SetColorNameResolver(ColorNameResolver resolver);

}  // namespace Engine
