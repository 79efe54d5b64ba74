/*
 * Turns values into text under a format string. `FormatList` copies the literal text and gives
 * each hole to `FillHole`, which picks the argument, asks it for its text and pads that. Finite
 * numbers that take a specifier, and all finite floats, pass through `Decimal`, whose rounding and
 * layout work on decimal digits. Hexadecimal bypasses it and prints the bits.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr auto None = std::string::npos;

/// A number as decimal digits, so that rounding sees the digits a reader would: 0.`Digits` times 10 to the `Point`.
struct Decimal {
  // 12.5 is `Digits` "125" with `Point` 2, and 0.05 is "5" with `Point` -1. Zero has no digits and
  // no sign.
  bool Negative = false;
  std::string Digits;
  int Point = 0;

  static Decimal OfInteger(std::string text) {
    Decimal number{text.starts_with('-'), std::move(text)};
    if (number.Negative) number.Digits.erase(0, 1);
    // Taken before the trailing zeros go, since it must count them: 1200 becomes "12" with `Point`
    // 4.
    number.Point = static_cast<int>(number.Digits.size());
    number.DropTrailingZeros();
    return number;
  }

  // Without a precision `to_chars` gives the shortest digits that read back as the same `Real`.
  // Scientific form has one digit before its point and `Digits` has none, hence the added 1: 12.5
  // is written `1.25e+01` and gets `Point` 2. The value must be finite.
  template <class Real>
  static Decimal OfReal(Real value) {
    char buffer[48];
    const std::string text(buffer,
                           std::to_chars(buffer, buffer + 48, std::abs(value), std::chars_format::scientific).ptr);
    const std::size_t exponent = text.find('e');
    Decimal number{value < 0, Replace(text.substr(0, exponent), ".", ""), ParseInt(text.substr(exponent + 1)) + 1};
    number.DropTrailingZeros();
    return number;
  }

  bool IsZero() const { return Digits.empty(); }
  int Length() const { return static_cast<int>(Digits.size()); }
  char DigitAt(int index) const { return index >= 0 && index < Length() ? Digits[index] : '0'; }

  void DropTrailingZeros() {
    while (Digits.ends_with('0')) Digits.pop_back();
    // Also clears the sign, so -0.001 rounded to two decimals prints as 0.00 without a minus.
    if (IsZero()) *this = {};
  }

  // Rounds half away from zero; negative `decimals` round to the left of the point. For 9.96 and
  // one decimal, two digits are kept and the 6 rounds up. Both nines carry and drop out, "0" with
  // `Point` 2 takes their place, and the increment makes it "1", which is 10.
  void Round(int decimals) {
    const int kept = Point + decimals;
    if (kept >= Length()) return;
    const bool up = DigitAt(kept) >= '5';
    Digits.resize(std::max(kept, 0));
    if (up) {
      while (Digits.ends_with('9')) Digits.pop_back();
      if (Digits.empty()) {
        Digits = "0";
        ++Point;
      }
      ++Digits.back();
    }
    DropTrailingZeros();
  }

  // `place` counts down to 1 at the units, so a comma follows places 4, 7 and so on. Places beyond
  // the stored digits read as zeros.
  std::string Whole(int minDigits, bool grouped) const {
    std::string text;
    for (int place = std::max(IsZero() ? 0 : Point, minDigits); place > 0; --place) {
      text += DigitAt(Point - place);
      if (grouped && place > 1 && place % 3 == 1) text += ',';
    }
    return text;
  }

  /// With its point, or empty when there are no digits to show.
  std::string Fraction(int minDigits) const {
    std::string text;
    // A negative `Point` starts before the first digit and yields the leading zeros: 0.05 reads
    // indexes -1 and 0 and gives ".05".
    for (int i = 0; i < std::max(Length() - Point, minDigits); ++i) text += DigitAt(Point + i);
    return text.empty() ? text : "." + text;
  }

  std::string Sign() const { return Negative ? "-" : ""; }
};

/// One section of a custom number format. `Text` holds the literals, with a marker for each digit place.
struct Picture {
  static constexpr char WholePlace = '\1';
  static constexpr char FractionPlace = '\2';

  std::string Text;
  int WholePlaces = 0;
  int MinWhole = 0;
  int FractionPlaces = 0;
  int MinFraction = 0;
  int Shift = 0;
  bool Grouped = false;

  // Fraction places are only counted, since the whole fraction is written at the point's marker.
  // `#,0.0#` gives two whole places with at least one digit, two fraction places with at least
  // one, and grouping.
  explicit Picture(std::string_view section) {
    bool afterPoint = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
      const char letter = section[i];
      if (letter == '\\') {
        Text += section.substr(++i, 1);
      } else if (letter == '\'' || letter == '"') {
        while (++i < section.size() && section[i] != letter) Text += section[i];
      } else if ((letter == '0' || letter == '#') && afterPoint) {
        ++FractionPlaces;
        if (letter == '0') MinFraction = FractionPlaces;
      } else if (letter == '0' || letter == '#') {
        Text += WholePlace;
        ++WholePlaces;
        // Once a `0` has been seen, a later `#` needs its digit too, as it stands nearer the
        // point.
        if (letter == '0' || MinWhole > 0) ++MinWhole;
      } else if (letter == '.' && !afterPoint) {
        // Gives the whole digits somewhere to go: 12.5 under `.0` is still "12.5".
        if (WholePlaces == 0) Text += WholePlace, ++WholePlaces;
        Text += FractionPlace;
        afterPoint = true;
      } else if (letter == ',') {
        Grouped = true;
      } else {
        if (letter == '%') Shift += 2;
        Text += letter;
      }
    }
  }

  // Shifts before rounding, so 0.1234 under `0.0%` is rounded as 12.34 and shows 12.3%.
  Decimal Rounded(Decimal number) const {
    if (!number.IsZero()) number.Point += Shift;
    number.Round(FractionPlaces);
    return number;
  }

  /// Each place takes one digit, and the first takes those that are left over.
  std::string Fill(const Decimal& rounded) const {
    std::string whole = rounded.Whole(MinWhole, Grouped);
    std::string text;
    int placesLeft = WholePlaces;
    for (const char letter : Text) {
      if (letter == WholePlace) {
        // Leaves one character for each later place. 1234567 under `00-00` puts "1234" in the
        // first place and "5" in the second, giving "12345-67".
        const int taken = std::max(0, static_cast<int>(whole.size()) - --placesLeft);
        text += whole.substr(0, taken);
        whole.erase(0, taken);
      } else {
        text += letter == FractionPlace ? rounded.Fraction(MinFraction) : std::string(1, letter);
      }
    }
    return text;
  }
};

std::string FormatPicture(const Decimal& number, std::string_view specifier) {
  const Array<std::string> sections = Split(specifier, ';');
  const auto has = [&](int index) { return !sections.ElementAtOrDefault(index).empty(); };
  const bool ownSign = number.Negative && has(1);
  const Picture picture(sections[ownSign ? 1 : 0]);
  const Decimal rounded = picture.Rounded(number);
  // The section is chosen again after rounding: -0.04 under `+0.0;-0.0;0.0` is rounded by the
  // second section, becomes zero and prints by the third.
  if (rounded.IsZero()) return Picture(sections[has(2) ? 2 : 0]).Fill(rounded);
  return (ownSign ? "" : rounded.Sign()) + picture.Fill(rounded);
}

// Plain notation covers 0.0001 but not 0.00001, which prints as "1E-05". The mantissa has `Point`
// 1, so the recursion goes one level deep.
std::string FormatShortest(const Decimal& number) {
  if (number.Point > -4 && number.Point <= 20) return number.Sign() + number.Whole(1, false) + number.Fraction(0);
  const Decimal mantissa{number.Negative, number.Digits, 1};
  return FormatShortest(mantissa) + "E" + ToString(number.Point - 1, "+00;-00");
}

std::string FormatFixed(Decimal number, int decimals, bool grouped) {
  number.Round(decimals);
  return number.Sign() + number.Whole(1, grouped) + number.Fraction(decimals);
}

/// Whether the specifier is one letter and up to two digits, such as `N0`.
bool IsStandard(std::string_view specifier) {
  return !specifier.empty() && specifier.size() <= 3 && ContainsIgnoreCase("DFGNPRX", specifier.substr(0, 1)) &&
         specifier.find_first_not_of("0123456789", 1) == None;
}

std::string FormatNumber(Decimal number, std::string_view specifier) {
  if (specifier.empty()) return FormatShortest(number);
  if (!IsStandard(specifier)) return FormatPicture(number, specifier);
  const std::optional<int> precision = TryParseInt(specifier.substr(1));
  switch (ToUpper(specifier)[0]) {
    case 'D': return number.Sign() + number.Whole(std::max(precision.value_or(1), 1), false) + number.Fraction(0);
    case 'F': return FormatFixed(number, precision.value_or(2), false);
    case 'N': return FormatFixed(number, precision.value_or(2), true);
    case 'P':
      if (!number.IsZero()) number.Point += 2;
      return FormatFixed(number, precision.value_or(2), true) + "%";
    default:
      // An absent precision compares as less than 0 and skips the rounding. Otherwise it counts
      // significant digits: 1234.5 under `G3` rounds to -1 decimals and gives 1230.
      if (precision > 0) number.Round(*precision - number.Point);
      return FormatShortest(number);
  }
}

std::string FormatHex(unsigned long long value, std::string_view specifier) {
  char buffer[16];
  const std::string digits(buffer, std::to_chars(buffer, buffer + 16, value, 16).ptr);
  return PadLeft(specifier[0] == 'X' ? ToUpper(digits) : digits, TryParseInt(specifier.substr(1)).value_or(0), '0');
}

[[noreturn]] void ThrowMalformed(std::string_view format) {
  throw FormatError("The format \"" + std::string(format) + "\" is malformed or lacks an argument.");
}

std::string FillHole(std::string_view hole, std::span<const FormatArgument> arguments, std::string_view format) {
  constexpr int MaxWidth = 1000;
  // The colon is found first, so that the comma in `0:#,0` belongs to the specifier and not to a
  // width.
  const std::size_t colon = hole.find(':');
  const std::string_view head = hole.substr(0, colon);
  const std::size_t comma = head.find(',');
  const int index = TryParseInt(head.substr(0, comma)).value_or(-1);
  // No comma means width 0, while a width that cannot be read stays empty and is refused below.
  const std::optional<int> width = comma == None ? 0 : TryParseInt(head.substr(comma + 1));
  if (index < 0 || index >= std::ssize(arguments) || !width || *width > MaxWidth || *width < -MaxWidth) {
    ThrowMalformed(format);
  }
  const std::string text = arguments[index].ToString(colon == None ? "" : hole.substr(colon + 1));
  if (*width == 0) return text;
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatArgument::ToString(std::string_view specifier) const {
  switch (_kind) {
    case Kind::Text: return _text;
    case Kind::Date: return DateTime(_integer).ToString(specifier);
    case Kind::Span: return TimeSpan(_integer).ToString(specifier);
    case Kind::Float:
    case Kind::Double:
      // Infinity and NaN have no digits for `Decimal` to hold, so they must leave here.
      if (!std::isfinite(_real)) return std::isnan(_real) ? "NaN" : _real < 0 ? "-Infinity" : "Infinity";
      // Narrowing back to `float` keeps 0.1f as "0.1"; as a double it would show digits that the
      // float never had.
      return FormatNumber(_kind == Kind::Float ? Decimal::OfReal(static_cast<float>(_real)) : Decimal::OfReal(_real),
                          specifier);
    case Kind::Signed:
    case Kind::Unsigned: break;
  }
  if (_enum && specifier.empty()) return _enum->ToString(_integer);
  // Restores unsigned values too large for `long long`, which were stored as negative.
  const auto bits = static_cast<unsigned long long>(_integer);
  if (IsStandard(specifier) && ToUpper(specifier)[0] == 'X') return FormatHex(bits, specifier);
  std::string digits = _kind == Kind::Signed ? std::to_string(_integer) : std::to_string(bits);
  return specifier.empty() ? digits : FormatNumber(Decimal::OfInteger(std::move(digits)), specifier);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char letter = format[i];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (i + 1 < format.size() && format[i + 1] == letter) {
      text += format[i++];
    } else {
      // A hole ends at the first closing brace, so its specifier cannot contain one.
      const std::size_t end = format.find('}', i);
      if (letter == '}' || end == None) ThrowMalformed(format);
      text += FillHole(format.substr(i + 1, end - i - 1), arguments, format);
      i = end;
    }
  }
  return text;
}

}  // namespace Engine
