/*
 * Places styled characters in a box and answers questions about where they ended up. A Typesetter
 * measures advances once, breaks lines, tries smaller scales if the style allows it, cuts what
 * still does not fit and places the rest. Until placing, sizes and advances stay unscaled and are
 * multiplied by the layout's Scale when read; PlaceLine then writes the scaled values in.
 * Positions start at the box's top left corner with y pointing up, so lines further down have
 * smaller y.
 */
#include "engine/text/text_layout.h"

#include <unicode/uchar.h>

#include "engine/text/font.h"
#include "engine/text/line_breaks.h"

namespace Engine {
namespace {

/// Absorbs rounding, so that a text always fits a box that was given its preferred size.
constexpr float Tolerance = 0.05f;
// Each step halves the range of scales: from 0.5 to 1, seven steps leave a gap of about 0.004.
constexpr int AutoSizeSteps = 7;
constexpr char32_t Ellipsis = U'…';
constexpr float SpriteAdvance = 1.1f;

FontWeight WeightOf(const RichCharacter& character, FontWeight weight) {
  if (!character.IsBold) return weight;
  return weight >= FontWeight::Bold ? FontWeight::Black : FontWeight::ExtraBold;
}

/// The work of one layout: measure once, break into lines (again for each size that auto-size tries), then place.
class Typesetter {
 public:
  // _characters and _lines refer into _layout, while the text and style are only referred to and
  // must outlive the run.
  Typesetter(const RichText& text, const TextStyle& style, Vector2 box)
      : _text(text), _style(style), _box(box), _characters(_layout.Characters), _lines(_layout.Lines) {}

  TextLayout Run() && {
    Measure();
    BreakLines();
    if (!Fits() && _style.MinSize > 0 && _style.MinSize < _style.Size) ShrinkToFit();
    // Noted before cutting, so a truncated text still reports that it overflows.
    _layout.IsOverflowing = !Fits();
    if (_layout.IsOverflowing && _style.Overflow != TextOverflow::Visible) Truncate();
    Place();
    return std::move(_layout);
  }

 private:
  int Count() const { return static_cast<int>(_characters.size()); }
  float AdvanceOf(int index) const { return _characters[index].Advance * _layout.Scale; }

  /// Where the pen stands for a character when it stood at `pen` after the one before.
  float Indented(int index, float pen) const {
    // An indent is a position, not a gap: with an indent of 40, a pen at 10 moves to 40 and one at
    // 55 stays. As it is applied to each character, wrapped lines start at the indent too.
    const PlacedCharacter& character = _characters[index];
    const float share = std::isfinite(_box.x) ? character.IndentShare * _box.x : 0;
    const float indent = character.Indent * _layout.Scale + share;
    return indent > 0 ? std::max(pen, indent) : pen;
  }

  void Measure() {
    _characters.reserve(_text.Characters.size());
    for (const RichCharacter& source : _text.Characters) {
      const FontWeight weight = WeightOf(source, _style.Weight);
      if (!_characters.empty()) {
        PlacedCharacter& previous = _characters.back();
        // Kerning belongs to a pair, so it is known only when the second character arrives and is
        // added to the first one's advance.
        previous.Advance += Font::Kerning(previous.Code, source.Code, weight) * previous.Size;
      }
      PlacedCharacter& character = _characters.emplace_back(PlacedCharacter{source});
      if (source.Sprite >= 0) {
        character.Advance = SpriteAdvance * source.Size;
      } else if (source.Code == U'\t') {
        character.Advance = source.Size;
      } else if (!Font::IsInvisible(source.Code)) {
        const Glyph& glyph = Font::GlyphOf(source.Code, weight);
        character.Shape = character.IsWhiteSpace() ? nullptr : &glyph;
        character.Advance = glyph.Advance * source.Size + source.Spacing + _style.LetterSpacing;
      }
    }
  }

  void BreakLines() {
    _lines.clear();
    int first = 0;
    // The body runs once even for an empty text, so there is at least one line, which CaretAt and
    // SourceOffsetAt rely on.
    do {
      const int end = EndOfLine(first);
      _lines.push_back(MeasureLine(first, end));
      first = end;
    } while (first < Count());
  }

  int EndOfLine(int first) {
    float pen = 0;
    for (int index = first; index < Count(); ++index) {
      // A line break belongs to the line that it ends.
      if (_characters[index].Code == U'\n') return index + 1;
      pen = Indented(index, pen) + AdvanceOf(index);
      const bool sticksOut = pen > _box.x + Tolerance && AdvanceOf(index) > 0 && !_characters[index].IsWhiteSpace();
      // A line takes at least one character however narrow the box is; otherwise BreakLines would
      // never get ahead. With MaxLines at 1 nothing wraps, and the long line is left to shrinking
      // or cutting.
      if (sticksOut && index > first && _style.Wraps && _style.MaxLines != 1) return BreakAtOrBefore(index, first);
    }
    return Count();
  }

  int BreakAtOrBefore(int index, int first) {
    // Break opportunities depend on the text alone, so they are found once and reused for each
    // scale that is tried.
    if (_mayStartLine.empty()) _mayStartLine = FindLineBreaks(_text.Characters);
    for (int candidate = index; candidate > first; --candidate) {
      if (_mayStartLine[candidate]) return WithNoLoneLetter(AtSpaceJustBefore(candidate, first), first);
    }
    // A word longer than the line has no break to offer and is split where it sticks out.
    return index;
  }

  /// A space a few characters before a break takes it, so that a name such as "灯野 ひまり" keeps its last word whole,
  /// unless that would leave the line less than half full.
  int AtSpaceJustBefore(int end, int first) const {
    constexpr int MaxCarried = 4;
    for (int start = end; start > first + 1 && end - start < MaxCarried; --start) {
      if (!_characters[start - 1].IsWhiteSpace()) continue;
      // The nearest space decides, for or against. With first 0, end 10 and a space at 7, start is
      // 8: the line keeps 8 of 10 characters, and 2 go down if a line may start there.
      const bool keepsHalf = 2 * (start - first) >= end - first;
      return keepsHalf && !_characters[start].IsWhiteSpace() && _mayStartLine[start] ? start : end;
    }
    return end;
  }

  /// A paragraph's last line holds more than one letter and what closes it: "です。" goes down together rather than
  /// leave "す。" alone. A bracketed word, "「お」", is company enough.
  int WithNoLoneLetter(int end, int first) const {
    int letters = 0;
    for (int index = end; index < Count() && _characters[index].Code != U'\n'; ++index) {
      const auto code = static_cast<UChar32>(_characters[index].Code);
      // A second letter or an opening bracket is company enough, so the break stays.
      if (u_charType(code) == U_START_PUNCTUATION || (IsLetter(index) && ++letters > 1)) return end;
    }
    if (letters == 0) return end;
    // Looks back for a letter that may start a line, while the line keeps at least half its
    // characters: from 0 to 10 it tries 9 down to 5.
    for (int start = end - 1; start > first && 2 * (start - first) >= end - first; --start) {
      if (_mayStartLine[start] && IsLetter(start)) return start;
    }
    return end;
  }

  bool IsLetter(int index) const {
    const PlacedCharacter& character = _characters[index];
    return !character.IsWhiteSpace() && !u_ispunct(static_cast<UChar32>(character.Code));
  }

  TextLine MeasureLine(int first, int end) const {
    float pen = 0;
    float width = 0;
    float size = 0;
    const bool isWrapped = end < Count() && _characters[end - 1].Code != U'\n';
    for (int index = first; index < end; ++index) {
      const PlacedCharacter& character = _characters[index];
      // The line break adds neither width nor height, unless it is alone on its line and must give
      // the line its height.
      if (character.Code == U'\n' && index > first) break;
      pen = Indented(index, pen) + AdvanceOf(index);
      // Spaces at the end of a line count, except those that hang over the edge or at which it was wrapped.
      if (!character.IsWhiteSpace() || (!isWrapped && pen <= _box.x + Tolerance)) width = pen;
      size = std::max(size, character.Size);
    }
    // Only width and height are known here; Place fills in x and y. Size 20 at scale 1 and line
    // height 1.2 gives a height of 24.
    return {first, end - first, {0, 0, width, (first == end ? _style.Size : size) * _layout.Scale * _style.LineHeight}};
  }

  /// How many lines the box shows. The leading above the first line and below the last may stick out.
  size_t CountLinesInBox() const {
    const size_t most = _style.MaxLines > 0 ? std::min<size_t>(_style.MaxLines, _lines.size()) : _lines.size();
    float height = 0;
    for (size_t count = 0; count < most; ++count) {
      const float lineHeight = _lines[count].Bounds.height;
      height += lineHeight;
      // Half of a line's leading lies above it and half below, so one whole leading is forgiven.
      // Two lines of 24 at line height 1.2 have 4 of leading each and fit a box 44 high.
      if (height - lineHeight * (1 - 1 / _style.LineHeight) > _box.y + Tolerance) return count;
    }
    return most;
  }

  bool IsTooWide(const TextLine& line) const { return line.Bounds.width > _box.x + Tolerance; }

  bool Fits() const {
    if (_characters.empty()) return true;
    return CountLinesInBox() == _lines.size() &&
           std::ranges::none_of(_lines, [this](const TextLine& line) { return IsTooWide(line); });
  }

  // A binary search: tooLarge is a scale known not to fit, and fitting is the best one so far,
  // starting at the minimum. For size 40 and minimum 20 it first tries 0.75, which is size 30.
  void ShrinkToFit() {
    float fitting = _style.MinSize / _style.Size;
    float tooLarge = 1;
    for (int step = 0; step < AutoSizeSteps; ++step) {
      _layout.Scale = (fitting + tooLarge) / 2;
      BreakLines();
      (Fits() ? fitting : tooLarge) = _layout.Scale;
    }
    // The last scale tried may have been too large, so the lines are broken again at the best one.
    // If none fitted, this is the minimum, and Run goes on to cut.
    _layout.Scale = fitting;
    BreakLines();
  }

  void Truncate() {
    const size_t shown = std::max<size_t>(CountLinesInBox(), 1);
    const bool dropsLines = shown < _lines.size();
    _lines.resize(shown);
    for (TextLine& line : _lines) {
      // When lines are dropped, the last one shown is cut even if it is narrow enough, so that it
      // can carry the ellipsis.
      if (IsTooWide(line) || (dropsLines && &line == &_lines.back())) CutLine(line);
    }
  }

  void CutLine(TextLine& line) {
    _layout.IsTruncated = true;
    const Glyph* mark = _style.Overflow == TextOverflow::Ellipsis ? &Font::GlyphOf(Ellipsis, _style.Weight) : nullptr;
    const int first = line.FirstCharacter;
    int end = first;
    for (float pen = 0; end < first + line.CharacterCount && _characters[end].Code != U'\n'; ++end) {
      pen = Indented(end, pen) + AdvanceOf(end);
      // Leaves room for the mark behind each character kept: in a box of 100 with a mark 20 wide,
      // the pen may reach about 80.
      if (pen + (mark ? mark->Advance * _characters[end].Size * _layout.Scale : 0) > _box.x + Tolerance) break;
    }
    if (mark && end < Count()) {
      PlacedCharacter& ellipsis = _characters[end];
      // The ellipsis takes over the slot of the first dropped character, so the number of
      // characters and the indexes stay the same. It copies the styling and link of the last one
      // kept, which may be a sprite, hence the reset of Sprite below.
      if (end > first) static_cast<RichCharacter&>(ellipsis) = _characters[end - 1];
      ellipsis.Code = Ellipsis;
      ellipsis.Sprite = -1;
      ellipsis.Shape = mark;
      ellipsis.Advance = mark->Advance * ellipsis.Size;
      ++end;
    }
    if (end > first) {
      line = MeasureLine(first, end);
    } else {
      // Not even the mark found a place; the line stays, empty, and keeps its height.
      line.CharacterCount = 0;
      line.Bounds.width = 0;
    }
  }

  void Place() {
    for (const TextLine& line : _lines) {
      _layout.Size = {std::max(_layout.Size.x, line.Bounds.width), _layout.Size.y + line.Bounds.height};
    }
    // A text ending in a line break gets an empty line for the caret. It comes after the sum
    // above, so it does not count towards the size.
    if (!_layout.IsTruncated && Count() > 0 && _characters.back().Code == U'\n') {
      _lines.push_back(MeasureLine(Count(), Count()));
    }

    // An unbounded side takes the text's own size, which leaves no spare room to align in and
    // keeps positions finite.
    const Vector2 box{std::isfinite(_box.x) ? _box.x : _layout.Size.x, std::isfinite(_box.y) ? _box.y : _layout.Size.y};
    const Vector2 shares = SharesOf(_style.Alignment);
    // Text 40 high in a box of 100 starts at 0, -30 or -60 for shares of 0, 0.5 and 1.
    float top = (_layout.Size.y - box.y) * shares.y;
    for (size_t number = 0; number < _lines.size(); ++number) {
      Rect& bounds = _lines[number].Bounds;
      bounds.x = (box.x - bounds.width) * shares.x;
      bounds.y = top - bounds.height;
      PlaceLine(static_cast<int>(number));
      top = bounds.y;
    }
    for (PlacedCharacter& character : _characters) {
      if (character.Line < 0) character.Shape = nullptr;
    }
  }

  void PlaceLine(int number) {
    const TextLine& line = _lines[number];
    const float em = line.Bounds.height / _style.LineHeight;
    // The em square is centred in the line, and the baseline lies Ascent ems below its top.
    const float baseline = line.Bounds.Center().y + em / 2 - em * Font::Ascent;
    float pen = 0;
    for (int index = line.FirstCharacter; index < line.FirstCharacter + line.CharacterCount; ++index) {
      PlacedCharacter& character = _characters[index];
      pen = Indented(index, pen);
      character.Origin = {line.Bounds.x + pen, baseline};
      character.Line = number;
      // Scaled in place, so each line may be placed only once, and AdvanceOf would scale twice
      // from here on.
      character.Size *= _layout.Scale;
      character.Advance *= _layout.Scale;
      pen += character.Advance;
    }
  }

  /// The share of the spare room that lies to the left of the text and above it.
  static Vector2 SharesOf(TextAlignment alignment) {
    // The alignment's value counts through a grid of three columns, row by row: 5 is column 2 of
    // row 1, giving shares of 1 and 0.5. The second division is meant to drop the remainder.
    const int cell = static_cast<int>(alignment);
    return {static_cast<float>(cell % 3) / 2, static_cast<float>(cell / 3) / 2};
  }

  const RichText& _text;
  const TextStyle& _style;
  Vector2 _box;
  TextLayout _layout;
  std::vector<PlacedCharacter>& _characters;
  std::vector<TextLine>& _lines;
  std::vector<bool> _mayStartLine;
};

}  // namespace

bool PlacedCharacter::IsWhiteSpace() const { return u_isUWhiteSpace(static_cast<UChar32>(Code)); }

TextLayout TextLayout::Build(const RichText& text, const TextStyle& style, Vector2 box) {
  return Typesetter(text, style, box).Run();
}

// The box spans the character's advance and the full height of its line, so a hit need not touch
// the glyph itself. A character without a line has an empty box.
Rect TextLayout::BoundsOf(const PlacedCharacter& character) const {
  if (character.Line < 0) return {};
  const Rect& line = Lines[character.Line].Bounds;
  return {character.Origin.x, line.y, character.Advance, line.height};
}

int TextLayout::CharacterAt(Vector2 point) const {
  for (size_t index = 0; index < Characters.size(); ++index) {
    if (BoundsOf(Characters[index]).Contains(point)) return static_cast<int>(index);
  }
  return -1;
}

Rect TextLayout::CaretAt(int sourceOffset) const {
  for (const PlacedCharacter& character : Characters) {
    // An offset inside a tag goes on to the next placed character. One past them all ends up
    // behind the last line, which after a final line break is the empty line that Place added.
    if (character.SourceOffset < sourceOffset || character.Line < 0) continue;
    const Rect bounds = BoundsOf(character);
    return {bounds.x, bounds.y, 0, bounds.height};
  }
  const Rect& lastLine = Lines.back().Bounds;
  return {lastLine.XMax(), lastLine.y, 0, lastLine.height};
}

int TextLayout::SourceOffsetAt(Vector2 point, int sourceLength) const {
  // Points above the text count as the first line and points below it as the last.
  auto line = Lines.begin();
  while (line + 1 != Lines.end() && point.y < line->Bounds.y) ++line;
  size_t index = line->FirstCharacter;
  for (const size_t end = index + line->CharacterCount; index < end; ++index) {
    const PlacedCharacter& character = Characters[index];
    // The middle of a character decides: for one at 10 that is 8 wide, x 13 lands before it and x
    // 15 after it. Stopping at a line break keeps a point far to the right on its own line.
    if (character.Code == U'\n' || point.x < character.Origin.x + character.Advance / 2) break;
  }
  return index < Characters.size() ? Characters[index].SourceOffset : sourceLength;
}

}  // namespace Engine
