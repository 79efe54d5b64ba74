#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/text/collation.h"
#include "game/prelude.h"
#include "pumice/helpers/enum_helper.h"

namespace Game {

/// What a list is ordered by: a number, an enumerator, a date or a text. A missing key comes before all others.
class SortKey {
 public:
  SortKey() = default;
  template <class Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
  SortKey(Whole number) : _value(static_cast<int64_t>(number)) {}
  SortKey(double number) : _value(number) {}
  SortKey(DateTime date) : _value(date) {}
  SortKey(const std::string& text) : _value(CollationKey(text)) {}
  template <class T>
  SortKey(const std::optional<T>& key) : SortKey(key ? SortKey(*key) : SortKey()) {}

  bool operator==(const SortKey&) const = default;
  bool operator<(const SortKey& other) const { return _value < other._value; }

 private:
  std::variant<std::monostate, int64_t, double, DateTime, std::string> _value;
};

/// What the panel shows of a sort key.
struct SortLabel {
  std::string Name;
  std::string DisplayName;
};

/// One way to order a list: by a key, or by a sorter, which reads the direction from the model itself.
template <class T>
struct SortItem : SortLabel {
  using KeyGetter = std::function<SortKey(const T&)>;
  using SortFunction = std::function<Array<T>(const Array<T>&)>;

  SortItem(std::string name, std::string displayName, KeyGetter key)
      : SortLabel{std::move(name), std::move(displayName)}, SortParameterGetter(std::move(key)) {}
  SortItem(std::string name, std::string displayName, SortFunction sorter)
      : SortLabel{std::move(name), std::move(displayName)}, Sorter(std::move(sorter)) {}

  template <DescribedEnum E, class Order>
  static SortItem CreateItem(E value, Order keyOrSorter) {
    return SortItem(ToString(value), EnumHelper::GetName(value), std::move(keyOrSorter));
  }
  /// One item for each value of `E`, from `SortKey(E, const T&)` or from `Array<T>(E, const Array<T>&)`.
  template <DescribedEnum E, class Order>
  static Array<SortItem> CreateItems(Order order) {
    return EnumHelper::GetValues<E>().Select([&](E value) { return CreateItem(value, std::bind_front(order, value)); });
  }

  KeyGetter SortParameterGetter;
  SortFunction Sorter;
};

/// One choice of a filter group.
template <class T>
struct FilterItem {
  std::string Name;
  std::function<bool(const T&)> IsMatch;
  /// For the screen's own use.
  std::optional<T> ItemData = {};
};

template <class T>
using FilterGroup = Array<FilterItem<T>>;

/// A choice for each of `values`, labelled with its display name and passed by `matches(element, value)`.
template <class T, DescribedEnum E, class Matches>
FilterGroup<T> CreateFilterItems(const Array<E>& values, Matches matches) {
  return values.Select([&](E value) {
    return FilterItem<T>{EnumHelper::GetName(value), [=](const T& element) { return matches(element, value); }};
  });
}

}  // namespace Game
