#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"

namespace Engine {

/// One value on its way into a formatted text.
class FormatArgument {
 public:
  template <class T>
    requires(!std::is_same_v<T, FormatArgument>)
  FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      SetText(value ? "True" : "False");
    } else if constexpr (std::is_same_v<T, char>) {
      SetText(std::string_view(&value, 1));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      _kind = std::is_unsigned_v<T> ? Kind::Unsigned : Kind::Signed;
      _integer = static_cast<long long>(value);
      if constexpr (DescribedEnum<T>) _enum = &DescribeEnum(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      _kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
      _real = value;
    } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
      _kind = std::is_same_v<T, DateTime> ? Kind::Date : Kind::Span;
      _integer = value.Ticks();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      SetText(value);
    } else if constexpr (requires { value.has_value(); }) {
      if (value) *this = FormatArgument(*value);
    } else {
      _text = value.ToString();
    }
  }

  std::string ToString(std::string_view specifier = {}) const;

 private:
  enum class Kind { Text, Signed, Unsigned, Float, Double, Date, Span };

  void SetText(std::string_view text) { _text = text; }

  Kind _kind = Kind::Text;
  long long _integer = 0;
  double _real = 0;
  const EnumInfo* _enum = nullptr;
  std::string _text;
};

/// `Format` for arguments gathered at run time.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills the holes `{index[,width][:specifier]}` of a text; `{{` and `}}` are braces. A malformed hole or a missing
/// argument throws.
///
/// Numbers take `D7`, `N0`, `F1`, `P0`, `X2`, pictures (`000`, `0.0#`, `#,0`, `0%`) and sections (`+0.0;-0.0;0.0`),
/// rounding half away from zero; without a specifier a float is the shortest text that reads back. Dates and spans
/// take their `ToString` patterns. An enumerator is its identifier, or its number under `D`.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
  return FormatList(format, {list.begin(), list.size()});
}

/// One number as text: `ToString(score, "#,0")`.
template <class T>
  requires std::is_arithmetic_v<T>
std::string ToString(T value, std::string_view specifier = {}) {
  return FormatArgument(value).ToString(specifier);
}

}  // namespace Engine
