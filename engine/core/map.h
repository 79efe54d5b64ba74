#pragma once

#include "engine/core/array.h"
#include "engine/core/hash.h"

namespace Engine {

/// One entry of a `Map`: `for (const auto& [id, count] : stocks)`.
template <class K, class V>
struct KeyValue {
  K Key;
  V Value;
  bool operator==(const KeyValue&) const = default;
};

/// A hash map that keeps insertion order and is copied by value. Like `Array`, it starts absent and reads as empty.
///
/// `map[key]` only reads, and throws when the key is missing; write with `Set`, `Add`, `At` or `GetOrAdd`. Adding an
/// entry moves the others, so hold no pointer to a value across it. Query through `Entries()`, `Keys()`, `Values()`.
template <class K, class V>
class Map {
 public:
  using value_type = KeyValue<K, V>;

  Map() = default;
  Map(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) Add(entry.Key, entry.Value);
  }
  static Map Empty() {
    Map result;
    result.Reserve(0);
    return result;
  }

  int Count() const { return _entries.Count(); }
  bool IsEmpty() const { return _entries.IsEmpty(); }
  bool IsAbsent() const { return _entries.IsAbsent(); }
  bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }
  /// The position of a key in insertion order, or -1.
  int IndexOf(const K& key) const {
    int position = _index.First(HashOf(key));
    while (position >= 0 && !(_entries[position].Key == key)) position = _index.Next(position);
    return position;
  }

  const V& operator[](const K& key) const { return At(key); }
  V& At(const K& key) {
    V* value = Find(key);
    if (!value) Detail::ThrowMissingKey(Detail::KeyText(key));
    return *value;
  }
  const V& At(const K& key) const { return const_cast<Map*>(this)->At(key); }
  /// The value in place, or null.
  V* Find(const K& key) {
    const int position = IndexOf(key);
    return position < 0 ? nullptr : &_entries[position].Value;
  }
  const V* Find(const K& key) const { return const_cast<Map*>(this)->Find(key); }
  V GetValueOrDefault(const K& key, V fallback = V()) const {
    if (const V* value = Find(key)) return *value;
    return fallback;
  }

  /// Throws when the key is already there.
  V& Add(K key, V value) {
    if (ContainsKey(key)) Detail::ThrowDuplicateKey(Detail::KeyText(key));
    return Append(std::move(key), std::move(value));
  }
  bool TryAdd(K key, V value) {
    if (ContainsKey(key)) return false;
    Append(std::move(key), std::move(value));
    return true;
  }
  /// Adds or replaces; a replaced entry keeps its place.
  V& Set(K key, V value) {
    if (V* existing = Find(key)) return *existing = std::move(value);
    return Append(std::move(key), std::move(value));
  }
  /// The value of a key, which is first added with the default value if missing: `totals.GetOrAdd(id) += amount`.
  V& GetOrAdd(const K& key) {
    if (V* existing = Find(key)) return *existing;
    return Append(key, V());
  }
  bool Remove(const K& key) {
    const int position = IndexOf(key);
    if (position < 0) return false;
    _index.Erase(position);
    _entries.RemoveAt(position);
    return true;
  }
  /// Removes the entries for which `matches(entry)` holds and returns their number.
  template <class Predicate>
  int RemoveAll(Predicate matches) {
    const int removed = _entries.RemoveAll(matches);
    if (removed == 0) return 0;
    _index.Clear();
    for (const value_type& entry : _entries) _index.Append(HashOf(entry.Key));
    return removed;
  }
  void Clear() {
    _index.Clear();
    _entries.Clear();
  }
  void Reserve(int capacity) { _entries.Reserve(capacity); }

  const Array<value_type>& Entries() const& { return _entries; }
  Array<value_type> Entries() && { return _entries; }
  Array<K> Keys() const {
    return _entries.Select([](const value_type& entry) { return entry.Key; });
  }
  Array<V> Values() const {
    return _entries.Select([](const value_type& entry) { return entry.Value; });
  }

  /// Values may be changed while walking; keys may not.
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }

  /// Whether both hold the same entries, in any order.
  bool operator==(const Map& other) const {
    return Count() == other.Count() && _entries.All([&](const value_type& entry) {
      const V* value = other.Find(entry.Key);
      return value && *value == entry.Value;
    });
  }

 private:
  V& Append(K key, V value) {
    _index.Append(HashOf(key));
    return _entries.Add({std::move(key), std::move(value)}).Value;
  }

  Array<value_type> _entries;
  Detail::HashIndex _index;
};

}  // namespace Engine
