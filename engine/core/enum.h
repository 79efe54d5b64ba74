#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/array.h"

/// Declares an `enum class` together with its identifiers and optional display names. No trailing comma.
///
///   ENUM(ChartDifficulty, int, Easy = 1, Normal, Hard, Expert);
///   ENUM(RewardCategory, std::uint8_t, None, Stock = Displayed(1, "アイテム"), Card = Displayed(2, "メンバー"));
///
/// Inside a class use `NESTED_ENUM`. Values that are not listed are legal and print as numbers.
#define ENUM(Name, Underlying, ...) ENGINE_ENUM(inline, Name, Underlying, __VA_ARGS__)
#define NESTED_ENUM(Name, Underlying, ...) ENGINE_ENUM(friend, Name, Underlying, __VA_ARGS__)

// The list is read a second time as a declaration of variables, whose constructors note the values.
#define ENGINE_ENUM(linkage, Name, Underlying, ...)                                         \
  enum class Name : Underlying { __VA_ARGS__ };                                             \
  [[maybe_unused]] linkage const ::Engine::EnumInfo& DescribeEnum(Name) {                   \
    static const ::Engine::EnumInfo info(#Name, #__VA_ARGS__, [] {                          \
      _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wshadow-all\"") \
          [[maybe_unused]] const ::Engine::Detail::Enumerator __VA_ARGS__;                  \
      _Pragma("clang diagnostic pop")                                                       \
    });                                                                                     \
    return info;                                                                            \
  }                                                                                         \
  static_assert(true)

/// Gives an enumeration of bits `|`, `&` and `~`.
#define ENUM_FLAGS(Name)                                                                                           \
  constexpr Name operator|(Name left, Name right) { return Name(::Engine::ToInt(left) | ::Engine::ToInt(right)); } \
  constexpr Name operator&(Name left, Name right) { return Name(::Engine::ToInt(left) & ::Engine::ToInt(right)); } \
  constexpr Name operator~(Name value) { return Name(~::Engine::ToInt(value)); }                                   \
  constexpr Name& operator|=(Name& left, Name right) { return left = left | right; }                               \
  constexpr Name& operator&=(Name& left, Name right) { return left = left & right; }                               \
  static_assert(true)

namespace Engine {

/// An enumerator's value with the name that players see.
struct Displayed {
  constexpr Displayed(long long value, const char* name) : Value(value), Name(name) {}
  constexpr operator long long() const { return Value; }
  long long Value;
  const char* Name;
};

/// The members of an enumeration, in declared order.
class EnumInfo {
 public:
  struct Member {
    long long Value = 0;
    std::string Identifier;
    const char* DisplayName = nullptr;
  };

  EnumInfo(const char* name, std::string_view declaration, void (*declare)());

  const char* Name() const { return _name; }
  const Array<Member>& Members() const { return _members; }
  const Member* Find(long long value) const;
  /// The identifier, or the number of a value that has none.
  std::string ToString(long long value) const;
  /// The display name, falling back on `ToString`.
  std::string DisplayName(long long value) const;
  /// Accepts an identifier or a number.
  std::optional<long long> Parse(std::string_view text, bool ignoreCase = false) const;

 private:
  const char* _name;
  Array<Member> _members;
};

namespace Detail {

/// Notes one value for the `EnumInfo` under construction.
struct Enumerator {
  Enumerator();
  Enumerator(long long value);
  Enumerator(Displayed displayed);
  Enumerator(const Enumerator& alias) : Enumerator(alias.Value) {}
  operator long long() const { return Value; }
  long long Value;
};

}  // namespace Detail

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

/// The number behind an enumerator, as at least an `int`.
template <class E>
  requires std::is_enum_v<E>
constexpr auto ToInt(E value) {
  return +static_cast<std::underlying_type_t<E>>(value);
}

template <class E>
  requires std::is_enum_v<E>
constexpr bool HasFlag(E value, E flag) {
  return (ToInt(value) & ToInt(flag)) == ToInt(flag);
}

/// Every member, in declared order.
template <DescribedEnum E>
Array<E> EnumValues() {
  return DescribeEnum(E()).Members().Select(
      [](const EnumInfo::Member& member) { return static_cast<E>(member.Value); });
}

template <DescribedEnum E>
bool IsDefined(E value) {
  return DescribeEnum(value).Find(static_cast<long long>(value)) != nullptr;
}

template <DescribedEnum E>
std::string ToString(E value) {
  return DescribeEnum(value).ToString(static_cast<long long>(value));
}

template <DescribedEnum E>
std::string DisplayName(E value) {
  return DescribeEnum(value).DisplayName(static_cast<long long>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
  if (const auto value = DescribeEnum(E()).Parse(text, ignoreCase)) return static_cast<E>(*value);
  return std::nullopt;
}

}  // namespace Engine
