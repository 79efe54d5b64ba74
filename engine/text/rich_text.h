#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// One character with the styling that the tags before it gave it. Lengths are in canvas units.
struct RichCharacter {
  /// What stands for a `<sprite>` among the characters.
  static constexpr char32_t SpriteCode = 0xFFFC;

  char32_t Code = 0;
  /// Where the character starts in the source text, in bytes.
  int SourceOffset = 0;
  float Size = 0;
  float Spacing = 0;
  /// The indent is a length plus a share of the box's width.
  float Indent = 0;
  float IndentShare = 0;
  std::optional<Color> Tint;
  bool IsBold = false;
  /// An index into RichText::Links, or -1.
  int Link = -1;
  /// An index into RichText::Sprites, or -1.
  int Sprite = -1;
};

/// A text with its tags worked out. Tags may be left open; one that is unknown or malformed stays as plain text.
struct RichText {
  std::vector<RichCharacter> Characters;
  /// The value of each `<link=...>`.
  std::vector<std::string> Links;
  /// The value of each `<sprite=...>`.
  std::vector<std::string> Sprites;

  /// `size` is the size of untagged text, which relative sizes refer to.
  static RichText Parse(std::string_view source, float size);
  /// Takes every character as it stands.
  static RichText Literal(std::string_view source, float size);

  /// Makes a text safe to put inside a tagged one: it shows as written, whatever tags it holds.
  static std::string Escape(std::string_view text);

  /// The characters without tags and sprites.
  std::string PlainText() const;
};

}  // namespace Engine
