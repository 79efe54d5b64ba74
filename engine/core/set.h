#pragma once

#include "engine/core/array.h"
#include "engine/core/hash.h"

namespace Engine {

/// A hash set that keeps insertion order and is copied by value. Like `Array`, it starts absent and reads as empty.
/// Query through `Items()`.
template <class T>
class Set {
 public:
  using value_type = T;

  Set() = default;
  Set(std::initializer_list<T> items) { AddRange(items); }
  explicit Set(const Array<T>& items) { AddRange(items); }
  static Set Empty() { return Set(Array<T>()); }

  int Count() const { return _items.Count(); }
  bool IsEmpty() const { return _items.IsEmpty(); }
  bool IsAbsent() const { return _items.IsAbsent(); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    int position = _index.First(HashOf(item));
    while (position >= 0 && !(_items[position] == item)) position = _index.Next(position);
    return position;
  }

  /// Tells whether the item was new.
  bool Add(T item) {
    if (Contains(item)) return false;
    _index.Append(HashOf(item));
    _items.Add(std::move(item));
    return true;
  }
  template <class Items = Array<T>>
  void AddRange(const Items& items) {
    _items.Reserve(0);
    for (const auto& item : items) Add(item);
  }
  bool Remove(const T& item) {
    const int position = IndexOf(item);
    if (position < 0) return false;
    _index.Erase(position);
    _items.RemoveAt(position);
    return true;
  }
  template <class Predicate>
  int RemoveAll(Predicate matches) {
    const int before = Count();
    *this = Set(_items.Where([&](const T& item) { return !matches(item); }));
    return before - Count();
  }
  void Clear() {
    _index.Clear();
    _items.Clear();
  }

  const Array<T>& Items() const& { return _items; }
  Array<T> Items() && { return _items; }
  Array<T> ToArray() const { return Array<T>::From(_items); }

  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  std::size_t size() const { return _items.size(); }

  /// Whether both hold the same items, in any order.
  bool operator==(const Set& other) const {
    return Count() == other.Count() && _items.All([&](const T& item) { return other.Contains(item); });
  }

 private:
  Array<T> _items;
  Detail::HashIndex _index;
};

}  // namespace Engine
