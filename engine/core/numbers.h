#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Arithmetic on values that come from data: a wrong one throws instead of killing the process.

namespace Engine {

namespace Detail {

[[noreturn]] void ThrowBadDivision();

template <class T>
constexpr void CheckDivision(T dividend, T divisor) {
  if (divisor == 0 || (std::is_signed_v<T> && divisor == T(-1) && dividend == std::numeric_limits<T>::min())) {
    ThrowBadDivision();
  }
}

}  // namespace Detail

template <std::integral A, std::integral B>
constexpr auto Divide(A dividend, B divisor) {
  Detail::CheckDivision<decltype(dividend / divisor)>(dividend, divisor);
  return dividend / divisor;
}

template <std::integral A, std::integral B>
constexpr auto Remainder(A dividend, B divisor) {
  Detail::CheckDivision<decltype(dividend % divisor)>(dividend, divisor);
  return dividend % divisor;
}

// Each of these throws on NaN and on a value that the result cannot hold.

int TruncateToInt(double value);
std::int64_t TruncateToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

double RoundHalfEven(double value, int decimals = 0);
double RoundHalfAway(double value, int decimals = 0);

}  // namespace Engine
