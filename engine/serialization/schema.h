#pragma once

#include <functional>
#include <typeinfo>

#include "engine/serialization/record.h"

namespace Engine {

/// What a codec needs to know to walk a value of one type without knowing the type. See `SchemaOf`.
struct Schema {
  enum class Shape {
    Bool,
    Integer,  // Enumerations too.
    Float,
    Double,
    Text,
    NullableText,
    Binary,
    Time,
    Duration,
    Optional,
    List,
    Set,
    Map,
    Tuple,
    ValueRecord,
    ClassRecord,  // The value is a `RefBase`.
  };
  using Fill = void (*)(void* context, void* item);

  Shape Kind;
  int Size = 0;
  bool IsSigned = false;
  /// Makes the value zero, false or absent.
  void (*Reset)(void* value) = nullptr;
  const EnumInfo& (*Enum)() = nullptr;
  const RecordInfo& (*Record)() = nullptr;

  /// The items of an optional, list or set, or a map's entries, which are tuples of key and value.
  const Schema* Item = nullptr;
  /// The number of items, or -1 when the value is absent.
  int (*Count)(const void* value) = nullptr;
  /// The first of the items, which lie side by side.
  const void* (*Items)(const void* value) = nullptr;
  /// Makes the value present and empty, with room for `count` items. An optional or list also gets that many default
  /// items and returns the first.
  void* (*Prepare)(void* value, int count) = nullptr;
  /// Adds to a set or map the item that `fill` writes; false when its key is already there.
  bool (*Insert)(void* value, Fill fill, void* context) = nullptr;

  int PartCount = 0;
  const Schema* const* Parts = nullptr;
  void* (*Part)(void* tuple, int index) = nullptr;

  /// Whether nil may stand for the value.
  bool MayBeAbsent() const {
    return (Kind >= Shape::Text && Kind <= Shape::Binary) || (Kind >= Shape::Optional && Kind <= Shape::Map) ||
           Kind == Shape::ClassRecord;
  }
  const void* ItemAt(const void* items, int index) const {
    return static_cast<const char*>(items) + static_cast<std::ptrdiff_t>(index) * Item->Size;
  }
  void* ItemAt(void* items, int index) const {
    return const_cast<void*>(ItemAt(static_cast<const void*>(items), index));
  }
  /// An integer of any width; an unsigned 64-bit one keeps its bits.
  std::int64_t LoadInteger(const void* value) const;
  /// Throws when the number does not fit. `bits` is two's complement when `negative`.
  void StoreInteger(void* value, std::uint64_t bits, bool negative) const;
  /// The type's name, for messages.
  std::string Name() const;
};

/// One key of a record.
struct RecordMember {
  using Visit = void (*)(void* context, const void* value);

  std::string Name;
  /// Null for a gap.
  const Schema* Type = nullptr;
  std::ptrdiff_t Offset = 0;
  /// Set when the value to write comes from a getter.
  std::function<void(const void* record, Visit visit, void* context)> ReadThroughGetter;

  void* In(void* record) const { return static_cast<char*>(record) + Offset; }

  /// Calls `use` with the value that a writer must write.
  template <class Use>
  void WithValue(const void* record, Use use) const {
    if (!ReadThroughGetter) return use(static_cast<const char*>(record) + Offset);
    ReadThroughGetter(record, [](void* context, const void* value) { (*static_cast<Use*>(context))(value); }, &use);
  }
};

/// The run-time description of a record. A class record is addressed by its `RefCounted` part.
class RecordInfo {
 public:
  struct UnionCase {
    int Kind;
    const RecordInfo& (*Record)();
  };

  /// Every record that is linked into the program.
  static Array<const RecordInfo*> All();
  /// By full or simple name; null when there is none.
  static const RecordInfo* Find(std::string_view name);

  const RecordMember* FindMember(std::string_view name) const;
  bool IsUnion() const { return !Cases.IsEmpty(); }
  const UnionCase* FindCase(int kind) const;
  const UnionCase* FindCase(const RefCounted& object) const;

  /// "Card".
  std::string Name;
  /// "Shared.Objects.Card".
  std::string FullName;
  const std::type_info* Type = nullptr;
  /// Indexed by key.
  Array<RecordMember> Members;
  Array<UnionCase> Cases;
  /// A new record on the heap. A class record comes with one reference, which is the caller's.
  void* (*Create)() = nullptr;
  /// Null for a class record.
  void (*DestroyValue)(void* record) = nullptr;
  void (*BeforeWrite)(void* record) = nullptr;
  void (*AfterRead)(void* record) = nullptr;

  /// Points `reference` at a new class record and returns its address.
  void* CreateIn(RefBase& reference) const;
};

namespace Detail {

template <class T>
void ResetValue(void* value) {
  *static_cast<T*>(value) = T();
}

void ResetReference(void* reference);

template <class T>
constexpr Schema PlainSchema(Schema::Shape kind) {
  return {.Kind = kind, .Size = sizeof(T), .Reset = &ResetValue<T>};
}

template <class T>
consteval Schema ScalarSchema() {
  using enum Schema::Shape;
  if constexpr (std::is_same_v<T, bool>) {
    return PlainSchema<T>(Bool);
  } else if constexpr (std::is_integral_v<T>) {
    return {.Kind = Integer, .Size = sizeof(T), .IsSigned = std::is_signed_v<T>, .Reset = &ResetValue<T>};
  } else if constexpr (std::is_enum_v<T>) {
    Schema schema = ScalarSchema<std::underlying_type_t<T>>();
    schema.Reset = &ResetValue<T>;
    if constexpr (DescribedEnum<T>) schema.Enum = []() -> const EnumInfo& { return DescribeEnum(T()); };
    return schema;
  } else if constexpr (std::is_floating_point_v<T>) {
    return PlainSchema<T>(std::is_same_v<T, float> ? Float : Double);
  } else if constexpr (std::is_base_of_v<std::string, T>) {
    return PlainSchema<T>(std::is_same_v<T, NullableString> ? NullableText : Text);
  } else if constexpr (std::is_same_v<T, Bytes>) {
    return PlainSchema<T>(Binary);
  } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
    return PlainSchema<T>(std::is_same_v<T, DateTime> ? Time : Duration);
  } else {
    static_assert(Record<T>, "This type cannot be serialized: declare it with RECORD.");
    static_assert(!std::is_base_of_v<RefCounted, T>, "A class record is serialized through its Ref.");
    return {.Kind = ValueRecord, .Size = sizeof(T), .Reset = &ResetValue<T>, .Record = &T::Describe};
  }
}

template <class T>
struct Described {
  static constexpr Schema Value = ScalarSchema<T>();
};

template <class T>
struct Described<Ref<T>> {
  static constexpr Schema Value = {
      .Kind = Schema::Shape::ClassRecord, .Size = sizeof(RefBase), .Reset = &ResetReference, .Record = &T::Describe};
};

template <class T>
struct Described<std::optional<T>> {
  using Optional = std::optional<T>;
  static int Count(const void* value) { return static_cast<const Optional*>(value)->has_value() ? 1 : -1; }
  static const void* Items(const void* value) { return &**static_cast<const Optional*>(value); }
  static void* Prepare(void* value, int) { return &static_cast<Optional*>(value)->emplace(); }
  static constexpr Schema Value = {.Kind = Schema::Shape::Optional,
                                   .Size = sizeof(Optional),
                                   .Reset = &ResetValue<Optional>,
                                   .Item = &Described<T>::Value,
                                   .Count = &Count,
                                   .Items = &Items,
                                   .Prepare = &Prepare};
};

template <class Collection, Schema::Shape Kind>
struct DescribedCollection {
  using Item = typename Collection::value_type;

  static int Count(const void* value) {
    const auto& collection = *static_cast<const Collection*>(value);
    return collection.IsAbsent() ? -1 : collection.Count();
  }
  static const void* Items(const void* value) { return static_cast<const Collection*>(value)->begin().operator->(); }
  static void* Prepare(void* value, int count) {
    auto& collection = *static_cast<Collection*>(value);
    collection.Clear();
    if constexpr (Kind == Schema::Shape::Map) collection.Reserve(count);
    if constexpr (Kind == Schema::Shape::List) {
      collection.Resize(count);
      return collection.Data();
    }
    return nullptr;
  }
  static bool Insert(void* value, Schema::Fill fill, void* context) {
    if constexpr (Kind != Schema::Shape::List) {
      Item item{};
      fill(context, &item);
      if constexpr (Kind == Schema::Shape::Map) {
        return static_cast<Collection*>(value)->TryAdd(std::move(item.Key), std::move(item.Value));
      } else {
        return static_cast<Collection*>(value)->Add(std::move(item));
      }
    }
    return false;
  }
  static constexpr Schema Value = {.Kind = Kind,
                                   .Size = sizeof(Collection),
                                   .Reset = &ResetValue<Collection>,
                                   .Item = &Described<Item>::Value,
                                   .Count = &Count,
                                   .Items = &Items,
                                   .Prepare = &Prepare,
                                   .Insert = &Insert};
};

template <class T>
  requires(!std::is_same_v<Array<T>, Bytes>)
struct Described<Array<T>> : DescribedCollection<Array<T>, Schema::Shape::List> {};
template <class T>
struct Described<Set<T>> : DescribedCollection<Set<T>, Schema::Shape::Set> {};
template <class K, class V>
struct Described<Map<K, V>> : DescribedCollection<Map<K, V>, Schema::Shape::Map> {};

template <class Tuple, class... Parts>
struct DescribedTuple {
  static void* Part(void* value, int index) {
    auto& tuple = *static_cast<Tuple*>(value);
    if constexpr (sizeof...(Parts) == 2) {
      auto& [first, second] = tuple;
      return index == 0 ? static_cast<void*>(&first) : &second;
    } else {
      return std::apply([index](Parts&... parts) { return std::initializer_list<void*>{&parts...}.begin()[index]; },
                        tuple);
    }
  }
  static constexpr const Schema* PartSchemas[] = {&Described<Parts>::Value...};
  static constexpr Schema Value = {.Kind = Schema::Shape::Tuple,
                                   .Size = sizeof(Tuple),
                                   .Reset = &ResetValue<Tuple>,
                                   .PartCount = sizeof...(Parts),
                                   .Parts = PartSchemas,
                                   .Part = &Part};
};

template <class... Parts>
struct Described<std::tuple<Parts...>> : DescribedTuple<std::tuple<Parts...>, Parts...> {};
template <class A, class B>
struct Described<std::pair<A, B>> : DescribedTuple<std::pair<A, B>, A, B> {};
template <class K, class V>
struct Described<KeyValue<K, V>> : DescribedTuple<KeyValue<K, V>, K, V> {};

}  // namespace Detail

template <class T>
constexpr const Schema& SchemaOf() {
  return Detail::Described<T>::Value;
}

}  // namespace Engine
