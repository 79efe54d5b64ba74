#pragma once

#include "engine/serialization/record.h"
#include "pumice/asset_management/master_table.h"

/// Makes a class the row of a master table: its key, then its serialized members in key order, as for `RECORD`. Put
/// `DEFINE_MASTER` (master_definition.h) in one source file.
///
///   struct SkillExpMaster : MasterBase<std::tuple<int, int>, SkillExpMaster> {
///     int Level = 0;
///     MASTER_REFERENCE(RarityMaster, Rarity);
///     MASTER(SkillExpMaster, (Level, RarityPrimaryKey), Level, RarityPrimaryKey);
///   };
#define MASTER(Name, keyMembers, ...)               \
  static ::Pumice::MasterTable& Table();            \
  Key PrimaryKey() const { return Key keyMembers; } \
  RECORD(Name, __VA_ARGS__)

/// A row of another table: the member `NamePrimaryKey`, and `Name()`, which looks the row up when first called. A key
/// that has no row throws only then, so loading one table never loads another.
#define MASTER_REFERENCE(Target, Name)                                                  \
  Ref<Target> Name() const { return ::Pumice::Resolve(Name##PrimaryKey, Name##Cache); } \
  int Name##PrimaryKey = 0;                                                             \
  mutable Ref<Target> Name##Cache

/// The same for a row that may be absent, such as an optional text: `Name()` is null when the key has no row.
#define MASTER_OPTIONAL_REFERENCE(Target, Name)                                                 \
  Ref<Target> Name() const { return ::Pumice::ResolveOptional(Name##PrimaryKey, Name##Cache); } \
  int Name##PrimaryKey = 0;                                                                     \
  mutable Ref<Target> Name##Cache

/// The same for a list of rows.
#define MASTER_REFERENCES(Target, Name)                                                        \
  Array<Ref<Target>> Name() const { return ::Pumice::Resolve(Name##PrimaryKey, Name##Cache); } \
  Array<int> Name##PrimaryKey;                                                                 \
  mutable Array<Ref<Target>> Name##Cache

namespace Pumice {

/// Loaded rows in the order of their file.
template <class TValue>
struct MasterRows : MasterData {
  Array<Ref<TValue>> List;
};

/// The same with their keys.
template <class TKey, class TValue>
struct KeyedMasterRows : MasterRows<TValue> {
  Map<TKey, Ref<TValue>> Dictionary;
};

/// The base of every row of a server-defined table, which gives the row's class the table's lookups and queries.
///
/// The table is read on first use and kept until it is cleared. Queries see the rows in the order of the file; a
/// predicate takes a `Ref` to the row. Rows are shared by everybody, so treat them as read-only. For the main thread.
template <class TKey, class TValue>
struct MasterBase : RefCounted {
  using Key = TKey;

  /// Throws `KeyNotFoundError` when there is no such row.
  static Ref<TValue> Get(const TKey& key) { return Typed(TValue::Table().Get(&key)); }
  static Ref<TValue> GetOrDefault(const TKey& key, const Ref<TValue>& fallback = nullptr) {
    return Typed(TValue::Table().GetOrDefault(&key, fallback));
  }
  static bool ContainsKey(const TKey& key) { return TValue::Table().Load()->Find(&key) != nullptr; }

  /// Copies, which a clear does not affect. The queries below copy only what they return.
  static Array<Ref<TValue>> GetList() { return Rows()->List; }
  static Map<TKey, Ref<TValue>> GetDictionary() { return Rows<KeyedMasterRows<TKey, TValue>>()->Dictionary; }

  static bool Any() { return TValue::Table().Load()->Count() > 0; }
  /// Throws when there is none, as does the form with a predicate.
  static Ref<TValue> First() { return Rows()->List.First(AnyRow); }
  static Ref<TValue> FirstOrDefault() { return Rows()->List.FirstOrDefault(); }

  static bool All(auto matches) { return Rows()->List.All(matches); }
  static bool Any(auto matches) { return Rows()->List.Any(matches); }
  static Ref<TValue> First(auto matches) { return Rows()->List.First(matches); }
  static Ref<TValue> FirstOrDefault(auto matches) { return Rows()->List.FirstOrDefault(matches); }
  static Ref<TValue> LastOrDefault(auto matches) { return Rows()->List.LastOrDefault(matches); }
  static Array<Ref<TValue>> Where(auto matches) { return Rows()->List.Where(matches); }
  static auto Select(auto select) { return Rows()->List.Select(select); }

  static void ClearCache() { TValue::Table().ClearCache(); }

 private:
  static bool AnyRow(const Ref<TValue>&) { return true; }

  template <class T = TValue>
  static Ref<T> Typed(const RefBase& object) {
    Ref<T> typed;
    typed.Assign(object.Untyped());
    return typed;
  }
  template <class Data = MasterRows<TValue>>
  static Ref<Data> Rows() {
    return Typed<Data>(TValue::Table().Load());
  }
};

/// What `MASTER_REFERENCE` does.
template <class Target>
const Ref<Target>& Resolve(int key, Ref<Target>& cache) {
  if (!cache) cache.Assign(Target::Table().Get(&key).Untyped());
  return cache;
}

/// What `MASTER_OPTIONAL_REFERENCE` does. A missing row is looked for again next time, as a new file may bring it.
template <class Target>
const Ref<Target>& ResolveOptional(int key, Ref<Target>& cache) {
  if (!cache) cache.Assign(Target::Table().GetOrDefault(&key, {}).Untyped());
  return cache;
}

template <class Target>
const Array<Ref<Target>>& Resolve(const Array<int>& keys, Array<Ref<Target>>& cache) {
  if (cache.IsAbsent()) cache = keys.Select(&MasterBase<int, Target>::Get);
  return cache;
}

}  // namespace Pumice
