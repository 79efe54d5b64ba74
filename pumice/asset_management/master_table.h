#pragma once

#include <string>
#include <string_view>

#include "engine/core/array.h"
#include "engine/core/ref.h"
#include "pumice/prelude.h"

namespace Engine {
class RecordInfo;
struct Schema;
}  // namespace Engine

namespace Pumice {

/// A master table has no row for a key.
class KeyNotFoundError : public OutOfRangeError {
 public:
  using OutOfRangeError::OutOfRangeError;
};

/// The rows of one table as they were loaded. They never change, and whoever is walking them keeps them alive.
class MasterData : public RefCounted {
 public:
  /// Null when the key is missing. `key` points to a value of the table's key type.
  virtual const RefBase* Find(const void* key) const = 0;
  virtual int Count() const = 0;
  /// The content of the table's file: the compressed map from key to row.
  virtual Bytes Serialize() const = 0;
};

/// One master table, whatever the type of its rows: the state behind `MasterBase`, and the view that tools have.
class MasterTable {
 public:
  /// A member that holds the key, or the keys, of rows of another table.
  struct Reference {
    std::string Member;
    MasterTable& (*Target)();
  };

  /// What `DEFINE_MASTER` knows of the row type.
  struct Definition {
    const RecordInfo& Row;
    const Schema& Key;
    Ref<MasterData> (*CreateEmpty)();
    Ref<MasterData> (*FromFile)(const Bytes& content);
    Ref<MasterData> (*FromJson)(std::string_view rows);
    Array<Reference> References;
  };

  /// Enters a table in `All` without building it yet.
  struct Registration {
    explicit Registration(MasterTable& (*table)());
  };

  /// Every table that is linked into the program, by name.
  static Array<MasterTable*> All();
  /// Throws when there is no such table.
  static MasterTable& Named(std::string_view name);

  explicit MasterTable(Definition definition) : _definition(std::move(definition)) {}

  const std::string& Name() const;
  const RecordInfo& Row() const { return _definition.Row; }
  const Array<Reference>& References() const { return _definition.References; }

  /// Reads the file on first use; without a file the table is empty. A file that cannot be read throws, naming the
  /// table, and is tried again on the next use.
  Ref<MasterData> Load();
  void ClearCache() { _cache = nullptr; }
  RefBase Get(const void* key);
  RefBase GetOrDefault(const void* key, const RefBase& fallback);

  /// Makes rows from a JSON array of objects, keyed by their own members. Unknown members and repeated keys throw.
  Ref<MasterData> FromJson(std::string_view rows) const;
  /// Serves such rows until the next clear, in place of the file. For tests.
  void LoadJson(std::string_view rows) { _cache = FromJson(rows); }
  /// Writes the file that `MasterLoader` reads, enciphered unless it is set to plain files.
  void WriteFile(const MasterData& rows) const;

 private:
  Definition _definition;
  Ref<MasterData> _cache;
};

}  // namespace Pumice
