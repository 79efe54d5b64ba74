#pragma once

#include "engine/serialization/schema.h"

/// Builds a record's descriptor and enters it in the registry. Write it once, in a source file, in the record's
/// namespace. The full name is the C++ one with dots: "Shared.Objects.Card".
#define DEFINE_RECORD(Name) ENGINE_DEFINE_RECORD(Name, nullptr)

/// For a record whose full name is data: `DEFINE_RECORD_AS(CardMaster, "CardMaster");`.
#define DEFINE_RECORD_AS(Name, fullName) ENGINE_DEFINE_RECORD(Name, fullName)

/// For a base record that travels as its kind and the derived record. An unknown kind reads as an empty `Ref`.
///
///   DEFINE_UNION(EventDataBase, {1, EventBingoData::Describe}, {2, EventMedleyData::Describe});
#define DEFINE_UNION(Name, ...) ENGINE_DEFINE_RECORD(Name, nullptr, __VA_ARGS__)

#define ENGINE_DEFINE_RECORD(Name, fullName, ...)                                                           \
  const ::Engine::RecordInfo& Name::Describe() {                                                            \
    static const ::Engine::RecordInfo& info = ::Engine::Detail::BuildRecord<Name>(fullName, {__VA_ARGS__}); \
    return info;                                                                                            \
  }                                                                                                         \
  static const ::Engine::Detail::RecordRegistration ENGINE_RECORD_JOIN(recordRegistration, __COUNTER__)(&Name::Describe)
#define ENGINE_RECORD_JOIN(left, right) ENGINE_RECORD_PASTE(left, right)
#define ENGINE_RECORD_PASTE(left, right) left##right

namespace Engine::Detail {

/// Notes a record for `RecordInfo::All`; its descriptor is built only when first asked for.
struct RecordRegistration {
  explicit RecordRegistration(const RecordInfo& (*describe)());
};

/// Turns the member list of a sample record into keys, names and offsets.
class RecordBuilder {
 public:
  RecordBuilder(const std::type_info& type, const char* fullName, std::initializer_list<RecordInfo::UnionCase> cases);

  RecordInfo& Info() { return _info; }
  void SetSample(const void* sample) { _sample = static_cast<const char*>(sample); }

  template <class... Items>
  void operator()(const char* names, Items&&... items) {
    _names = names;
    (Add(items), ...);
  }

 private:
  template <class Field>
  void Add(Field& field) {
    AddMember(&field, SchemaOf<Field>());
  }
  template <class Field>
  void Add(RecordListItems::Renamed<Field>& item) {
    AddMember(&item.Storage, SchemaOf<Field>()).Name = item.Name;
  }
  template <class Field, class Result, class Owner>
  void Add(RecordListItems::Getter<Field, Result (Owner::*)() const>& item) {
    using Address = std::conditional_t<std::is_base_of_v<RefCounted, Owner>, RefCounted, Owner>;
    AddMember(&item.Storage, SchemaOf<Field>()).ReadThroughGetter =
        [read = item.Read](const void* record, RecordMember::Visit visit, void* context) {
          const Field& value = (static_cast<const Owner*>(static_cast<const Address*>(record))->*read)();
          visit(context, &value);
        };
  }
  void Add(const RecordListItems::GapItem&);
  void Add(RecordListItems::AtKey& item);
  RecordMember& AddMember(const void* field, const Schema& type);
  std::string TakeName();

  RecordInfo& _info;
  const char* _sample = nullptr;
  std::string_view _names;
};

template <class T>
const RecordInfo& BuildRecord(const char* fullName, std::initializer_list<RecordInfo::UnionCase> cases) {
  constexpr bool IsClass = std::is_base_of_v<RefCounted, T>;
  using Address = std::conditional_t<IsClass, RefCounted, T>;
  RecordBuilder builder(typeid(T), fullName, cases);
  RecordInfo& info = builder.Info();
  if constexpr (!std::is_abstract_v<T>) {
    T sample{};
    builder.SetSample(static_cast<Address*>(&sample));
    sample.ListMembers(builder);
    info.Create = []() -> void* { return static_cast<Address*>(new T()); };
  }
  if constexpr (!IsClass) info.DestroyValue = [](void* record) { delete static_cast<T*>(record); };
  if constexpr (requires(T record) { record.OnBeforeSerialize(); }) {
    info.BeforeWrite = [](void* record) { static_cast<T*>(static_cast<Address*>(record))->OnBeforeSerialize(); };
  }
  if constexpr (requires(T record) { record.OnAfterDeserialize(); }) {
    info.AfterRead = [](void* record) { static_cast<T*>(static_cast<Address*>(record))->OnAfterDeserialize(); };
  }
  return info;
}

}  // namespace Engine::Detail
