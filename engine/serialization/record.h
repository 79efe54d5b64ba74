#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "engine/core/array.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/map.h"
#include "engine/core/ref.h"
#include "engine/core/set.h"
#include "engine/core/strings.h"

/// Makes a class a record by listing its serialized members in key order, from key 0. The one list serves MessagePack,
/// JSON, `Clone` and the registry. Put it in a public section, and `DEFINE_RECORD(Name);` (record_definition.h) in one
/// source file.
///
///   struct Reward : RefCounted {          // A class record: held by Ref, may be nil.
///     RewardCategory Category{};
///     int Id = 0;
///     int Num = 0;
///     RECORD(Reward, Category, Id, Num);
///   };
///
///   struct LiveFriendStatus {             // A value record: no RefCounted, never nil.
///     FriendStatus Status{};
///     bool Available = false;
///     RECORD(LiveFriendStatus, Status, Available);
///   };
///
/// Members may be bool, any integer, float, double, an enumeration, `NullableString` (text that may be nil; a
/// `std::string` never is), `Bytes`, `DateTime`, `TimeSpan`, a value record, a `Ref` to a class record, or
/// `std::optional`, `Array`, `Set`, `Map`, `std::tuple` or `std::pair` of those. Members that are not listed, such as
/// caches, are left alone. The list may also hold:
///
///   Gap                                      a key that no member carries
///   AtKey(10)                                the next member has key 10
///   Getter(_chartIds, &Request::ChartIds)    read into the field, but written from the (virtual) getter
///   Renamed(Default, "default")              another name in JSON
///
/// A public `OnAfterDeserialize()` runs after each read, and may throw to fail it; `OnBeforeSerialize()` runs before
/// each write. A value is written as the type it is declared with, whatever a subclass adds, unless that is a union.
#define RECORD(Name, ...) ENGINE_RECORD(Name, , __VA_ARGS__)

/// A record whose keys continue those of its base: `DERIVED_RECORD(LiveReward, Reward, RewardPlayType);`.
#define DERIVED_RECORD(Name, Base, ...) ENGINE_RECORD(Name, Base::ListMembers(list), __VA_ARGS__)

#define ENGINE_RECORD(Name, inherited, ...)        \
  template <class List>                            \
  void ListMembers(List& list) {                   \
    using namespace ::Engine::RecordListItems;     \
    inherited;                                     \
    list(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                \
  static const ::Engine::RecordInfo& Describe();   \
  using RecordType = Name

namespace Engine {

class RecordInfo;

template <class T>
concept Record = requires { typename T::RecordType; };

namespace RecordListItems {

struct GapItem {};
inline constexpr GapItem Gap;

struct AtKey {
  explicit AtKey(int key) : Key(key) {}
  int Key;
};

template <class Field, class Method>
struct Getter {
  Getter(Field& storage, Method read) : Storage(storage), Read(read) {}
  Field& Storage;
  Method Read;
};

template <class Field>
struct Renamed {
  Renamed(Field& storage, const char* name) : Storage(storage), Name(name) {}
  Field& Storage;
  const char* Name;
};

}  // namespace RecordListItems
}  // namespace Engine
