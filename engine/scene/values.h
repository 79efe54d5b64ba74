#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

// How a template spells a value. To make another type settable from templates, declare a `ParseField` beside it;
// `Ref<Sprite>` and the like work too. All of them throw on text that they cannot read.
namespace Engine {

/// Distances from the four edges, spelled as in CSS: "8", "8 24" (vertical, horizontal) or "top right bottom left".
struct Insets {
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  float Left = 0;

  constexpr Vector2 Min() const { return {Left, Bottom}; }
  constexpr Vector2 Max() const { return {Right, Top}; }
  constexpr Vector2 Total() const { return Min() + Max(); }
  constexpr bool operator==(const Insets&) const = default;
};

void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, std::int64_t& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, double& value);
/// "\n" is a line break.
void ParseField(std::string_view text, std::string& value);
/// Numbers apart by spaces or commas. A single number fills every component.
void ParseField(std::string_view text, Vector2& value);
void ParseField(std::string_view text, Vector2Int& value);
/// Two numbers leave z as it is.
void ParseField(std::string_view text, Vector3& value);
void ParseField(std::string_view text, Vector4& value);
void ParseField(std::string_view text, Rect& value);
void ParseField(std::string_view text, Insets& value);
/// An HTML colour, optionally with an opacity: "#27E0F5", "white/0.4".
void ParseField(std::string_view text, Color& value);

namespace Detail {
long long ParseEnumerator(std::string_view text, const EnumInfo& info);
}

/// An identifier in any case, with or without hyphens: "TopLeft", "top-left".
template <DescribedEnum E>
void ParseField(std::string_view text, E& value) {
  value = static_cast<E>(Detail::ParseEnumerator(text, DescribeEnum(value)));
}

template <class T>
  requires requires(std::string_view text, T& value) { ParseField(text, value); }
void ParseField(std::string_view text, std::optional<T>& value) {
  ParseField(text, value.emplace());
}

template <class T>
concept ParsableField = requires(std::string_view text, T& value) { ParseField(text, value); };

/// The words of `text`, apart by white space or commas.
Array<std::string> SplitWords(std::string_view text);

}  // namespace Engine
