/*
 * Keeps colours and other template values in one JSON object. Set stores a colour with its four
 * derived tones, Get resolves a name to "#RRGGBB", and Flatten replaces what is stored and makes
 * later calls to Set and Get give the same single colour.
 */
#include "content/cast/drawing/palette.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "content/generator/recipe.h"

namespace Content {
namespace {

using Rgb = std::array<float, 3>;

Rgb Parse(const std::string& color) {
  // Expects a # and six hex digits.
  const unsigned long bits = std::stoul(color.substr(1), nullptr, 16);
  return {static_cast<float>(bits >> 16) / 255, static_cast<float>(bits >> 8 & 255) / 255,
          static_cast<float>(bits & 255) / 255};
}

/// Raising to a power deepens a colour without greying it; the tint leans the result towards violet.
std::string Tone(const Rgb& color, float power, const Rgb& tint) {
  std::string text = "#";
  for (std::size_t channel = 0; channel < color.size(); ++channel) {
    text += fmt::format("{:02X}", std::lround(std::pow(color[channel], power) * tint[channel] * 255));
  }
  return text;
}

}  // namespace

Palette::Palette() {
  Set("white", "#FBFAFF");
  Set("black", "#34304C");
  Set("navy", "#2C3670");
  Set("denim", "#5578BC");
  Set("cream", "#FFF0D6");
  Set("gold", "#FFCF5C");
  Set("rose", "#FF7D96");
  Set("ink", "#3A1F35");
}

void Palette::Set(const std::string& name, const std::string& color) {
  // The base is read before anything is written, so a colour can be set from another name or from
  // its own.
  const Rgb base = Parse(Get(color));
  const bool isSkin = name == "skin";
  const auto tone = [&](float power, const Rgb& tint) { return IsFlat() ? _flat : Tone(base, power, tint); };
  _values[name] = tone(1, {1, 1, 1});
  _values[name + "Light"] = tone(0.42F, {1, 1, 1});
  _values[name + "Shade"] = tone(1.2F, isSkin ? Rgb{0.97F, 0.86F, 0.88F} : Rgb{0.85F, 0.82F, 0.93F});
  _values[name + "Deep"] = tone(1.45F, {0.64F, 0.58F, 0.76F});
  _values[name + "Line"] = tone(1.5F, isSkin ? Rgb{0.66F, 0.44F, 0.48F} : Rgb{0.42F, 0.35F, 0.52F});
}

void Palette::Flatten(const std::string& color) {
  // On a palette that is flat already, Get gives the earlier colour, so a silhouette stays as it
  // is when Figure::Face flattens its copy for the shadow.
  _flat = Get(color);
  for (nlohmann::json& value : _values) {
    // Values such as an id or a number are left alone.
    if (value.is_string() && value.get_ref<std::string&>().starts_with('#')) value = _flat;
  }
}

std::string Palette::Get(const std::string& color) const {
  if (color.starts_with('#')) return IsFlat() ? _flat : color;
  if (!_values.contains(color)) throw ContentError(fmt::format("there is no colour \"{}\"", color));
  return _values[color];
}

}  // namespace Content
