#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T>
class Array;
template <class K, class V>
class Map;
template <class T>
class Set;

namespace Detail {

[[noreturn]] void ThrowIndexOutOfRange(int index, int count);
[[noreturn]] void ThrowNoElement();
[[noreturn]] void ThrowSeveralElements();

/// Writes the positions 0..count-1 to `order`, stably sorted. One compiled sort serves every element type.
void SortPositions(int* order, int count, bool (*less)(void* context, int left, int right), void* context);

template <class Function, class... Arguments>
using ResultOf = std::remove_cvref_t<std::invoke_result_t<Function&, const Arguments&...>>;

/// Numbers that lie side by side. Whole files are held as `Bytes`, also by code that is compiled without optimisation,
/// so arrays of numbers are copied as blocks.
template <class Items, class T>
concept BlockOf = std::is_arithmetic_v<T> && requires(const Items& items) {
  items.size();
  { items.begin() } -> std::contiguous_iterator;
  requires std::is_same_v<std::iter_value_t<decltype(items.begin())>, T>;
};

/// Walks an array by position, so a loop whose body (or a flow that it awaits) adds elements stays valid, and one
/// that runs past removed elements throws.
template <class Owner, class T>
class ArrayIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using iterator_concept = std::contiguous_iterator_tag;
  using value_type = std::remove_const_t<T>;
  using difference_type = std::ptrdiff_t;
  using pointer = T*;
  using reference = T&;

  ArrayIterator() = default;
  ArrayIterator(Owner* owner, difference_type index) : _owner(owner), _index(index) {}

  T& operator*() const { return (*_owner)[static_cast<int>(_index)]; }
  T* operator->() const { return _owner->Data() + _index; }
  T& operator[](difference_type offset) const { return *(*this + offset); }
  ArrayIterator& operator++() { return ++_index, *this; }
  ArrayIterator& operator--() { return --_index, *this; }
  ArrayIterator operator++(int) { return {_owner, _index++}; }
  ArrayIterator operator--(int) { return {_owner, _index--}; }
  ArrayIterator& operator+=(difference_type offset) { return _index += offset, *this; }
  ArrayIterator& operator-=(difference_type offset) { return _index -= offset, *this; }
  ArrayIterator operator+(difference_type offset) const { return {_owner, _index + offset}; }
  ArrayIterator operator-(difference_type offset) const { return {_owner, _index - offset}; }
  friend ArrayIterator operator+(difference_type offset, ArrayIterator position) { return position + offset; }
  difference_type operator-(const ArrayIterator& other) const { return _index - other._index; }
  bool operator==(const ArrayIterator& other) const { return _index == other._index; }
  std::strong_ordering operator<=>(const ArrayIterator& other) const { return _index <=> other._index; }

 private:
  Owner* _owner = nullptr;
  difference_type _index = 0;
};

}  // namespace Detail

/// Reverses one part of a sort key: `cards.OrderBy([](auto& card) { return std::tuple(Descending(card->Level),
/// card->Id); })`.
template <class T>
struct Descending {
  explicit Descending(T key) : Key(std::move(key)) {}
  bool operator==(const Descending& other) const { return Key == other.Key; }
  bool operator<(const Descending& other) const { return other.Key < Key; }
  T Key;
};

/// A growable list that is copied by value and throws on any access out of range.
///
/// A default-constructed array is *absent*: it reads as empty but travels as nil. `Array<T>::Empty()`, the result of
/// any query and any array that has held an element are present. Queries are eager and return new arrays. A selector
/// or key is a function of one element, or a member or member function of it, also through a `Ref`:
/// `cards.DistinctBy(&Card::CharacterId)`. `GroupBy`, `ToMap` need map.h; `Distinct`, `Except`, `Intersect`, `Union`
/// and `ToSet` need set.h.
template <class T>
class Array {
 public:
  using value_type = T;
  using iterator = Detail::ArrayIterator<Array, T>;
  using const_iterator = Detail::ArrayIterator<const Array, const T>;

  Array() = default;
  Array(std::initializer_list<T> items) { AddRange(items); }
  Array(const Array& other) {
    if (!other.IsAbsent()) AddRange(other);
  }
  Array(Array&& other) noexcept { Swap(other); }
  /// Widens the elements, as from `Array<Ref<Derived>>` to `Array<Ref<Base>>`.
  template <class Other>
    requires(!std::is_same_v<Other, T> && std::is_class_v<Other> && std::is_convertible_v<const Other&, T>)
  Array(const Array<Other>& other) {
    if (!other.IsAbsent()) AddRange(other);
  }
  Array& operator=(Array other) noexcept {
    Swap(other);
    return *this;
  }
  ~Array() {
    if constexpr (!std::is_arithmetic_v<T>) {
      for (int i = 0; i < _count; ++i) _items[i].~T();
    }
    ::operator delete(static_cast<void*>(_items));
  }

  static Array Empty() {
    Array result;
    result._capacity = 0;
    return result;
  }
  /// `count` default elements.
  static Array OfSize(int count) {
    Array result;
    result.Resize(count);
    return result;
  }
  static Array Repeat(const T& value, int count) {
    return Generate(count, [&](int) { return value; });
  }
  /// The results of `make(0)` to `make(count - 1)`.
  template <class Make>
  static Array Generate(int count, Make make) {
    Array result;
    result.Reserve(count);
    for (int i = 0; i < count; ++i) result.Add(make(i));
    return result;
  }
  template <class Items>
  static Array From(const Items& items) {
    Array result;
    result.AddRange(items);
    return result;
  }

  int Count() const { return _count; }
  bool IsEmpty() const { return _count == 0; }
  bool IsAbsent() const { return _capacity < 0; }
  bool HasIndex(int index) const { return index >= 0 && index < _count; }
  T* Data() { return _items; }
  const T* Data() const { return _items; }

  T& operator[](int index) { return _items[Checked(index)]; }
  const T& operator[](int index) const { return _items[Checked(index)]; }
  T ElementAtOrDefault(int index) const { return HasIndex(index) ? _items[index] : T(); }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, _count}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, _count}; }
  std::size_t size() const { return static_cast<std::size_t>(_count); }

  // Changing the array.

  T& Add(T item) {
    if (_count >= _capacity) Reserve(_count < 2 ? 4 : _count * 2);
    T* added = new (static_cast<void*>(_items + _count)) T(std::move(item));
    ++_count;
    return *added;
  }
  template <class Items = Array>
  void AddRange(const Items& items) {
    if constexpr (requires { items.size(); }) {
      const int needed = _count + static_cast<int>(items.size());
      if (needed > _capacity) Reserve(needed < _count * 2 ? _count * 2 : needed);
    } else {
      Reserve(0);
    }
    if constexpr (Detail::BlockOf<Items, T>) {
      if (items.size() > 0) __builtin_memcpy(_items + _count, std::to_address(items.begin()), items.size() * sizeof(T));
      _count += static_cast<int>(items.size());
    } else {
      for (const auto& item : items) Add(item);
    }
  }
  void Insert(int index, T item) {
    if (index != _count) Checked(index);
    Add(std::move(item));
    for (int i = _count - 1; i > index; --i) std::swap(_items[i], _items[i - 1]);
  }
  /// Removes and returns the element at `index`.
  T RemoveAt(int index) {
    T removed = std::move(_items[Checked(index)]);
    for (int i = index + 1; i < _count; ++i) _items[i - 1] = std::move(_items[i]);
    _items[--_count].~T();
    return removed;
  }
  T RemoveFirst() { return RemoveAt(0); }
  T RemoveLast() { return RemoveAt(_count - 1); }
  void RemoveRange(int index, int count) {
    if (index < 0 || count < 0 || count > _count - index) Detail::ThrowIndexOutOfRange(index, _count);
    if (count == 0) return;
    for (int i = index + count; i < _count; ++i) _items[i - count] = std::move(_items[i]);
    Truncate(_count - count);
  }
  /// Removes the first element equal to `item` and tells whether there was one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  /// Removes every match and returns their number.
  template <class Predicate>
  int RemoveAll(Predicate matches) {
    int kept = 0;
    for (int i = 0; i < _count; ++i) {
      if (matches(_items[i])) continue;
      if (kept != i) std::swap(_items[kept], _items[i]);
      ++kept;
    }
    const int removed = _count - kept;
    Truncate(kept);
    return removed;
  }
  void Clear() {
    Array old = Empty();
    Swap(old);
  }
  /// Drops the elements from `count` on and keeps the storage.
  void Truncate(int count) {
    if constexpr (std::is_arithmetic_v<T>) {
      if (count < _count) _count = count < 0 ? 0 : count;
    } else {
      while (_count > count && _count > 0) _items[--_count].~T();
    }
  }
  void Resize(int count) {
    if (count < 0) Detail::ThrowIndexOutOfRange(count, _count);
    Reserve(count);
    Truncate(count);
    if constexpr (std::is_arithmetic_v<T>) {
      if (_count < count) __builtin_memset(_items + _count, 0, sizeof(T) * static_cast<std::size_t>(count - _count));
      _count = count;
    }
    for (; _count < count; ++_count) new (static_cast<void*>(_items + _count)) T();
  }
  void Reserve(int capacity) {
    if (_capacity < 0) _capacity = 0;
    if (capacity <= _capacity) return;
    T* items = static_cast<T*>(::operator new(sizeof(T) * static_cast<std::size_t>(capacity)));
    if constexpr (std::is_arithmetic_v<T>) {
      if (_count > 0) __builtin_memcpy(items, _items, sizeof(T) * size());
    } else {
      for (int i = 0; i < _count; ++i) {
        new (static_cast<void*>(items + i)) T(std::move(_items[i]));
        _items[i].~T();
      }
    }
    ::operator delete(static_cast<void*>(_items));
    _items = items;
    _capacity = capacity;
  }
  void Fill(const T& value) {
    for (int i = 0; i < _count; ++i) _items[i] = value;
  }
  void Reverse() {
    for (int i = 0; i < _count / 2; ++i) std::swap(_items[i], _items[_count - 1 - i]);
  }
  /// Sorts stably in place by `less(a, b)`.
  template <class Less>
  void Sort(Less less) {
    Array sorted = Empty();
    sorted.Reserve(_count);
    for (const int position : SortedPositions(less)) sorted.Add(std::move(_items[position]));
    Swap(sorted);
  }
  void Sort() {
    Sort([](const T& left, const T& right) { return left < right; });
  }
  void Swap(Array& other) noexcept {
    std::swap(_items, other._items);
    std::swap(_count, other._count);
    std::swap(_capacity, other._capacity);
  }

  // Finding one element. `First`, `Last` and `Single` throw when there is none.

  T& First() { return (*this)[0]; }
  const T& First() const { return (*this)[0]; }
  T& Last() { return (*this)[_count - 1]; }
  const T& Last() const { return (*this)[_count - 1]; }
  T FirstOrDefault() const { return ElementAtOrDefault(0); }
  T LastOrDefault() const { return ElementAtOrDefault(_count - 1); }
  template <class Predicate>
  T First(Predicate matches) const {
    return Found(FindIndex(matches));
  }
  template <class Predicate>
  T Last(Predicate matches) const {
    return Found(FindLastIndex(matches));
  }
  template <class Predicate>
  T FirstOrDefault(Predicate matches) const {
    return ElementAtOrDefault(FindIndex(matches));
  }
  template <class Predicate>
  T LastOrDefault(Predicate matches) const {
    return ElementAtOrDefault(FindLastIndex(matches));
  }
  template <class Predicate>
  T Single(Predicate matches) const {
    if (Count(matches) > 1) Detail::ThrowSeveralElements();
    return First(matches);
  }
  /// The first match in place, or null.
  template <class Predicate>
  T* Find(Predicate matches) {
    const int index = FindIndex(matches);
    return index < 0 ? nullptr : _items + index;
  }
  template <class Predicate>
  const T* Find(Predicate matches) const {
    return const_cast<Array*>(this)->Find(matches);
  }
  template <class Predicate>
  int FindIndex(Predicate matches) const {
    for (int i = 0; i < _count; ++i) {
      if (matches(std::as_const(_items[i]))) return i;
    }
    return -1;
  }
  template <class Predicate>
  int FindLastIndex(Predicate matches) const {
    for (int i = _count - 1; i >= 0; --i) {
      if (matches((*this)[i])) return i;
    }
    return -1;
  }
  int IndexOf(const T& item) const {
    for (int i = 0; i < _count; ++i) {
      if (_items[i] == item) return i;
    }
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  // Reducing to one value. `Min`, `Max` and `Average` throw on an empty array; the first of equal keys wins.

  bool Any() const { return _count > 0; }
  template <class Predicate>
  bool Any(Predicate matches) const {
    return FindIndex(matches) >= 0;
  }
  template <class Predicate>
  bool All(Predicate matches) const {
    for (int i = 0; i < _count; ++i) {
      if (!matches((*this)[i])) return false;
    }
    return true;
  }
  template <class Predicate>
  int Count(Predicate matches) const {
    int count = 0;
    for (int i = 0; i < _count; ++i) count += matches((*this)[i]) ? 1 : 0;
    return count;
  }
  template <class Selector>
  auto Sum(Selector select) const {
    Detail::ResultOf<Selector, T> total{};
    for (int i = 0; i < _count; ++i) total += std::invoke(select, (*this)[i]);
    return total;
  }
  T Sum() const { return Sum(Itself); }
  template <class Selector>
  double Average(Selector select) const {
    if (IsEmpty()) Detail::ThrowNoElement();
    return Sum([&](const T& item) { return static_cast<double>(std::invoke(select, item)); }) / _count;
  }
  double Average() const { return Average(Itself); }
  T Min() const { return Found(BestIndex<false>(Itself)); }
  T Max() const { return Found(BestIndex<true>(Itself)); }
  template <class Selector>
  auto Min(Selector select) const {
    return Select(select).Min();
  }
  template <class Selector>
  auto Max(Selector select) const {
    return Select(select).Max();
  }
  template <class Selector>
  T MinBy(Selector key) const {
    return Found(BestIndex<false>(key));
  }
  template <class Selector>
  T MaxBy(Selector key) const {
    return Found(BestIndex<true>(key));
  }

  // Making a new array.

  template <class Predicate>
  Array Where(Predicate matches) const {
    Array result = Empty();
    for (int i = 0; i < _count; ++i) {
      if (matches((*this)[i])) result.Add((*this)[i]);
    }
    return result;
  }
  template <class Selector>
  auto Select(Selector select) const {
    Array<Detail::ResultOf<Selector, T>> result;
    result.Reserve(_count);
    for (int i = 0; i < _count; ++i) result.Add(std::invoke(select, (*this)[i]));
    return result;
  }
  /// `Select` whose function also receives the position.
  template <class Selector>
  auto SelectIndexed(Selector select) const {
    return Array<Detail::ResultOf<Selector, T, int>>::Generate(_count, [&](int i) { return select((*this)[i], i); });
  }
  template <class Selector>
  auto SelectMany(Selector select) const {
    auto result = Array<typename Detail::ResultOf<Selector, T>::value_type>::Empty();
    for (int i = 0; i < _count; ++i) result.AddRange(std::invoke(select, (*this)[i]));
    return result;
  }
  /// Sorts stably by a key. For several keys return a tuple, with `Descending` around those that run backwards.
  template <class Selector>
  Array OrderBy(Selector key) const {
    const auto keys = Select(key);
    return AtPositions(keys.SortedPositions([](const auto& left, const auto& right) { return left < right; }));
  }
  template <class Selector>
  Array OrderByDescending(Selector key) const {
    const auto keys = Select(key);
    return AtPositions(keys.SortedPositions([](const auto& left, const auto& right) { return right < left; }));
  }
  Array Order() const { return OrderBy(Itself); }
  Array OrderDescending() const { return OrderByDescending(Itself); }
  Array Reversed() const {
    Array result = From(*this);
    result.Reverse();
    return result;
  }
  /// Up to `count` elements from `start` on; whatever lies outside the array is left out.
  Array Slice(int start, int count) const {
    Array result = Empty();
    for (int i = start < 0 ? 0 : start; i < _count && result._count < count; ++i) result.Add(_items[i]);
    return result;
  }
  Array Take(int count) const { return Slice(0, count); }
  Array Skip(int count) const { return Slice(count, _count); }
  Array TakeLast(int count) const { return Slice(_count - count, count); }
  template <class Predicate>
  Array TakeWhile(Predicate matches) const {
    int count = 0;
    while (count < _count && matches((*this)[count])) ++count;
    return Take(count);
  }
  template <class Predicate>
  Array SkipWhile(Predicate matches) const {
    return Skip(TakeWhile(matches).Count());
  }
  Array Concat(const Array& other) const {
    Array result = From(*this);
    result.AddRange(other);
    return result;
  }
  /// Runs of `size` elements; the last may be shorter.
  auto Chunk(int size) const {
    if (size <= 0) Detail::ThrowIndexOutOfRange(size, _count);
    auto result = Array<Array>::Empty();
    for (int start = 0; start < _count; start += size) result.Add(Slice(start, size));
    return result;
  }
  template <class Selector>
  Array DistinctBy(Selector key) const {
    Set<Detail::ResultOf<Selector, T>> seen;
    return Where([&](const T& item) { return seen.Add(std::invoke(key, item)); });
  }
  Array Distinct() const { return DistinctBy(Itself); }
  /// The distinct elements that `other` lacks.
  Array Except(const Array& other) const {
    Set<T> seen = other.ToSet();
    return Where([&](const T& item) { return seen.Add(item); });
  }
  Array Intersect(const Array& other) const {
    const Set<T> wanted = other.ToSet();
    return Distinct().Where([&](const T& item) { return wanted.Contains(item); });
  }
  Array Union(const Array& other) const { return Concat(other).Distinct(); }
  Set<T> ToSet() const { return Set<T>(*this); }
  /// A map from each key, in order of first appearance, to its elements.
  template <class Selector>
  auto GroupBy(Selector key) const {
    auto groups = Map<Detail::ResultOf<Selector, T>, Array>::Empty();
    for (const T& item : *this) groups.GetOrAdd(std::invoke(key, item)).Add(item);
    return groups;
  }
  /// Throws when two elements have the same key.
  template <class KeySelector, class ValueSelector>
  auto ToMap(KeySelector key, ValueSelector value) const {
    auto map = Map<Detail::ResultOf<KeySelector, T>, Detail::ResultOf<ValueSelector, T>>::Empty();
    for (const T& item : *this) map.Add(std::invoke(key, item), std::invoke(value, item));
    return map;
  }
  template <class KeySelector>
  auto ToMap(KeySelector key) const {
    return ToMap(key, Itself);
  }

  /// Compares element by element; absent equals empty.
  bool operator==(const Array& other) const {
    if (_count != other._count) return false;
    for (int i = 0; i < _count; ++i) {
      if (!(_items[i] == other._items[i])) return false;
    }
    return true;
  }

 private:
  template <class>
  friend class Array;

  static const T& Itself(const T& item) { return item; }

  int Checked(int index) const {
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(_count)) Detail::ThrowIndexOutOfRange(index, _count);
    return index;
  }
  const T& Found(int index) const {
    if (index < 0) Detail::ThrowNoElement();
    return (*this)[index];
  }
  template <bool Largest, class Selector>
  int BestIndex(Selector key) const {
    if (IsEmpty()) return -1;
    int best = 0;
    Detail::ResultOf<Selector, T> bestKey = std::invoke(key, (*this)[0]);
    for (int i = 1; i < _count; ++i) {
      Detail::ResultOf<Selector, T> candidate = std::invoke(key, (*this)[i]);
      if (Largest ? bestKey < candidate : candidate < bestKey) {
        best = i;
        bestKey = std::move(candidate);
      }
    }
    return best;
  }
  template <class Less>
  auto SortedPositions(Less less) const {
    auto lessAt = [&](int left, int right) -> bool { return less((*this)[left], (*this)[right]); };
    auto order = Array<std::conditional_t<true, int, Less>>::OfSize(_count);
    Detail::SortPositions(
        order.Data(), _count,
        [](void* context, int left, int right) { return (*static_cast<decltype(lessAt)*>(context))(left, right); },
        &lessAt);
    return order;
  }
  template <class Positions>
  Array AtPositions(const Positions& positions) const {
    return positions.Select([this](int position) { return (*this)[position]; });
  }

  T* _items = nullptr;
  int _count = 0;
  int _capacity = -1;  // Negative while the array is absent.
};

using Bytes = Array<unsigned char>;

/// `count` consecutive integers from `start`.
Array<int> Range(int start, int count);

}  // namespace Engine
