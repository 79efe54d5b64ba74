#pragma once

#include "engine/serialization/json.h"
#include "engine/serialization/record_definition.h"
#include "pumice/asset_management/master_base.h"

/// Builds the table of a `MASTER` class and enters it in the registry. The class's name is the file's. List its
/// references, so that tools can check them: `DEFINE_MASTER(CardMaster, &Row::Rarity, &Row::Character);`.
#define DEFINE_MASTER(Name, ...)                                                            \
  DEFINE_RECORD_AS(Name, #Name);                                                            \
  ::Pumice::MasterTable& Name::Table() {                                                    \
    using Row = Name;                                                                       \
    static ::Pumice::MasterTable table(                                                     \
        ::Pumice::DefinedMasterRows<Row>::Define(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__)); \
    return table;                                                                           \
  }                                                                                         \
  static const ::Pumice::MasterTable::Registration Name##Registration(&Name::Table)

namespace Pumice {

/// Pairs the accessors named in "&Row::Rarity, &Row::Character" with their tables.
Array<MasterTable::Reference> DescribeReferences(std::string_view accessors,
                                                 std::initializer_list<MasterTable& (*)()> targets);

/// Everything about a table that depends on its row type. Only the file that defines the table compiles it.
template <class Row, class Key = typename Row::Key>
class DefinedMasterRows final : public KeyedMasterRows<Key, Row> {
 public:
  template <class... Results>
  static MasterTable::Definition Define(std::string_view names, Results (Row::*... accessors)() const) {
    return {Row::Describe(), SchemaOf<Key>(), &CreateEmpty,
            &FromFile,       &FromJson,       DescribeReferences(names, {TableOf(static_cast<Results*>(nullptr))...})};
  }

  const RefBase* Find(const void* key) const override { return this->Dictionary.Find(*static_cast<const Key*>(key)); }
  int Count() const override { return this->List.Count(); }
  Bytes Serialize() const override { return MessagePack::Serialize(this->Dictionary); }

 private:
  template <class Target>
  static auto TableOf(Ref<Target>*) {
    return &Target::Table;
  }
  template <class Target>
  static auto TableOf(Array<Ref<Target>>*) {
    return &Target::Table;
  }

  static Ref<MasterData> CreateEmpty() { return New<DefinedMasterRows>(); }

  static Ref<MasterData> FromFile(const Bytes& content) {
    const auto rows = New<DefinedMasterRows>();
    MessagePack::Read(SchemaOf<Map<Key, Ref<Row>>>(), &rows->Dictionary, content);
    rows->List = rows->Dictionary.Values();
    return rows;
  }

  static Ref<MasterData> FromJson(std::string_view json) {
    const auto rows = New<DefinedMasterRows>();
    JsonSerializer::Read(SchemaOf<Array<Ref<Row>>>(), &rows->List, json, JsonSerializer::UnknownMembers::Reject);
    rows->Dictionary.Reserve(rows->List.Count());
    for (const Ref<Row>& row : rows->List) rows->Dictionary.Add(row->PrimaryKey(), row);
    return rows;
  }
};

}  // namespace Pumice
