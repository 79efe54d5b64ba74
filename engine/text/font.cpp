/*
 * Resolves characters and icon names to glyphs, and measures kerning between pairs. A character is
 * tried in the typeface of its weight, then in the fallback fonts, and is otherwise marked
 * missing. Results stay in static tables for the life of the program, so each is looked up or
 * shaped once.
 */
#include "engine/text/font.h"

#include <unicode/uchar.h>

#include <array>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace Engine {
namespace {

// Indexed by the value of FontWeight, so the order must match that enum.
constexpr std::array TypefaceByWeight = {"MPLUS1-Regular", "MPLUS1-Medium", "MPLUS1-Bold", "MPLUS1-ExtraBold",
                                         "MPLUS1-Black"};
constexpr std::array RegularFallbacks = {"NotoSansCJKjp-Regular", "Symbola"};
constexpr std::array BoldFallbacks = {"NotoSansCJKjp-Bold", "Symbola"};
constexpr std::string_view IconFont = "MaterialIcons-Regular";

// For fonts that text cannot do without; fallbacks go through FontFace::Find directly and may be
// absent.
FontFace& Required(std::string_view name) {
  FontFace* face = FontFace::Find(name);
  if (!face) throw std::runtime_error("The font " + std::string(name) + " is not installed; see packages.txt");
  return *face;
}

FontFace& Typeface(FontWeight weight) { return Required(TypefaceByWeight.at(static_cast<size_t>(weight))); }

Glyph LookUp(char32_t code, FontWeight weight) {
  FontFace& typeface = Typeface(weight);
  if (const uint32_t index = typeface.IndexOf(code)) return {&typeface, index, typeface.AdvanceOf(index)};
  for (const char* name : weight >= FontWeight::Bold ? BoldFallbacks : RegularFallbacks) {
    FontFace* fallback = FontFace::Find(name);
    if (const uint32_t index = fallback ? fallback->IndexOf(code) : 0) {
      return {fallback, index, fallback->AdvanceOf(index)};
    }
  }
  // The missing glyph takes the advance of the typeface's glyph 0, so it still holds its place in
  // a line.
  return {.Face = &typeface, .Advance = typeface.AdvanceOf(0), .IsMissing = true};
}

bool IsKernable(char32_t code) {
  // Digits are left alone so that a counting number does not shiver.
  constexpr char32_t EndOfLatin = 0x250;
  return code > U' ' && code < EndOfLatin && (code < U'0' || code > U'9');
}

uint64_t CacheKey(FontWeight weight, char32_t first, char32_t second = 0) {
  // Code points fit in 21 bits, so two 24-bit fields and the weight above them cannot overlap, and
  // "AV" and "VA" get different keys.
  return static_cast<uint64_t>(weight) << 48 | static_cast<uint64_t>(second) << 24 | first;
}

}  // namespace

const Glyph& Font::GlyphOf(char32_t code, FontWeight weight) {
  static std::unordered_map<uint64_t, Glyph> glyphs;
  const uint64_t key = CacheKey(weight, code);
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
  // Growth of an unordered_map does not move its elements, so references handed out earlier stay
  // valid.
  return glyphs.emplace(key, LookUp(code, weight)).first->second;
}

const Glyph* Font::FindIcon(std::string_view name) {
  static std::map<std::string, Glyph, std::less<>> icons;
  if (const auto found = icons.find(name); found != icons.end()) return &found->second;

  // Each icon is the ligature of the letters of its name, and fills the em square above the baseline.
  FontFace& face = Required(IconFont);
  const auto shaped = face.Shape(std::vector<uint32_t>(name.begin(), name.end()), true);
  // An unknown name shapes into several glyphs, and a single letter into one that is no ligature.
  // Neither is stored, so it is shaped again next time.
  if (name.size() < 2 || shaped.size() != 1) return nullptr;
  return &icons.emplace(name, Glyph{&face, shaped[0].Index, 1, Ascent - 1}).first->second;
}

float Font::Kerning(char32_t left, char32_t right, FontWeight weight) {
  if (!IsKernable(left) || !IsKernable(right)) return 0;
  static std::unordered_map<uint64_t, float> pairs;
  // The 0 stored first remains for pairs that do not shape into two glyphs.
  const auto [entry, isNew] = pairs.try_emplace(CacheKey(weight, left, right), 0.0f);
  if (isNew) {
    const FontFace& face = Typeface(weight);
    const auto shaped = face.Shape(std::array<uint32_t, 2>{left, right}, false);
    // Kerning is what shaping changes in the left advance: 0.58 in the pair against 0.60 alone
    // gives -0.02.
    if (shaped.size() == 2) entry->second = shaped[0].Advance - face.AdvanceOf(shaped[0].Index);
  }
  return entry->second;
}

bool Font::HasCharacters(std::string_view text) {
  for (const RichCharacter& character : RichText::Literal(text, 1).Characters) {
    if (!IsInvisible(character.Code) && GlyphOf(character.Code, FontWeight::Medium).IsMissing) return false;
  }
  return true;
}

bool Font::IsInvisible(char32_t code) {
  // Control characters such as line breaks, and ignorable ones such as the zero-width joiner, need
  // no glyph, so HasCharacters passes over them.
  return code < U' ' || u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace Engine
