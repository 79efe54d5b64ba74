#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/core/array.h"

namespace Engine {

/// The hash of a map or set key: a number, enumeration, text, pointer, `Ref`, optional, pair or tuple of those, or
/// anything with a `Hash()` member.
template <class T>
std::size_t HashOf(const T& key) {
  if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<std::size_t>(key);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::hash<std::string_view>()(key);
  } else if constexpr (requires { key.Hash(); }) {
    return key.Hash();
  } else if constexpr (requires { key.has_value(); }) {
    return key ? HashOf(*key) + 1 : 0;
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    std::size_t hash = 0;
    std::apply([&](const auto&... parts) { ((hash = hash * 1000003 + HashOf(parts)), ...); }, key);
    return hash;
  } else {
    return std::hash<T>()(key);
  }
}

namespace Detail {

[[noreturn]] void ThrowMissingKey(const std::string& key);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

template <class T>
std::string KeyText(const T& key) {
  if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(key));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(key));
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    std::string text;
    std::apply([&](const auto&... parts) { ((text += (text.empty() ? "" : ", ") + KeyText(parts)), ...); }, key);
    return text;
  } else {
    return "?";
  }
}

/// The hash table behind `Map` and `Set`. It knows only hashes and positions, so it is compiled once.
class HashIndex {
 public:
  /// The newest position with this hash, or -1.
  int First(std::size_t hash) const;
  /// The next older position with the same hash, or -1.
  int Next(int position) const;
  void Append(std::size_t hash);
  /// Forgets a position; the later ones move down by one.
  void Erase(int position);
  void Clear();

 private:
  struct Link {
    std::uint32_t Hash;
    int Next;
  };

  int Seek(int position, std::uint32_t hash) const;
  void Chain(int position);
  void Rebuild(int bucketCount);

  Array<Link> _links;
  Array<int> _buckets;
};

}  // namespace Detail
}  // namespace Engine
