#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/scalar.h"

namespace Engine {

/// A colour with straight alpha and channels from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

  /// From 0xRRGGBB.
  static constexpr Color FromRgb(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }
  /// All three arguments run from 0 to 1.
  static Color FromHsv(float hue, float saturation, float value);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};

/// A colour with one byte to a channel, as pictures and vertices hold it.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  constexpr bool operator==(const Color32&) const = default;
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

constexpr Color32 ToColor32(Color color) {
  const auto toByte = [](float channel) {
    return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
  };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name such as "red".
std::optional<Color> ParseHtmlColor(std::string_view text);
/// "RRGGBB" or "RRGGBBAA", without the leading '#'.
std::string ToHtml(Color color, bool withAlpha = false);

}  // namespace Engine
