/*
 * Keeps the registry of master tables and loads their rows on demand. Registration stores only
 * accessor functions; a table is built when its accessor is first called. Lookups go through Load,
 * which fills _cache from the bytes of MasterLoader and the functions in the definition. Keys
 * travel as untyped pointers, so a caller must pass the table's own key type.
 */
#include "pumice/asset_management/master_table.h"

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/serialization/message_pack.h"
#include "pumice/asset_management/asset_decrypter.h"
#include "pumice/asset_management/master_loader.h"
#include "pumice/asset_management/revision_manager.h"

namespace Pumice {
namespace {

// A static inside a function is built on first call, so registrations in other source files may
// run in any order before main.
Array<MasterTable& (*)()>& Registered() {
  static Array<MasterTable& (*)()> tables;
  return tables;
}

/// "5", "GameLogicHours" or "(12, 3)".
std::string KeyText(const Schema& type, const void* key) {
  switch (type.Kind) {
    case Schema::Shape::Bool: return ToString(*static_cast<const bool*>(key));
    case Schema::Shape::Integer:
      return type.Enum ? type.Enum().ToString(type.LoadInteger(key)) : std::to_string(type.LoadInteger(key));
    case Schema::Shape::Tuple: {
      const auto partText = [&](int index) {
        // Each part is printed by the same function, so nested tuples work too. Part takes a
        // mutable pointer, but the key is only read.
        return KeyText(*type.Parts[index], type.Part(const_cast<void*>(key), index));
      };
      return "(" + Join(", ", Array<std::string>::Generate(type.PartCount, partText)) + ")";
    }
    // Takes the key for a std::string, so a key of another shape needs its own case above.
    default: return *static_cast<const std::string*>(key);
  }
}

}  // namespace

MasterTable::Registration::Registration(MasterTable& (*table)()) { Registered().Add(table); }

Array<MasterTable*> MasterTable::All() {
  // Sorted because the order of registration across source files is not fixed.
  return Registered().Select([](const auto& table) { return &table(); }).OrderBy([](const MasterTable* table) {
    return std::string_view(table->Name());
  });
}

MasterTable& MasterTable::Named(std::string_view name) {
  for (const auto& table : Registered()) {
    if (table().Name() == name) return table();
  }
  throw ArgumentError(Format("There is no master table {0}.", name));
}

const std::string& MasterTable::Name() const { return Row().FullName; }

Ref<MasterData> MasterTable::Load() {
  if (_cache) return _cache;
  try {
    const auto content = MasterLoader::LoadBytes(Name());
    // An empty table is cached as well, so a file that appears later is noticed only after a
    // clear. If reading throws, _cache stays null and the next call tries again.
    _cache = content ? _definition.FromFile(*content) : _definition.CreateEmpty();
  } catch (const Error& error) {
    // The next revision check fetches it again.
    const std::string path = MasterLoader::DirectoryName + Name() + ".msgpack";
    if (RevisionManager::Instance) RevisionManager::Instance->Forget(path);
    throw DamagedDownloadError(path, error.what());
  }
  return _cache;
}

RefBase MasterTable::Get(const void* key) {
  // The pointer leads into data that _cache keeps alive. The row is returned by value, so it
  // outlasts a later clear.
  if (const RefBase* row = Load()->Find(key)) return *row;
  throw KeyNotFoundError(Format("Type: {0} Key: {1}", Row().Name, KeyText(_definition.Key, key)));
}

RefBase MasterTable::GetOrDefault(const void* key, const RefBase& fallback) {
  const RefBase* row = Load()->Find(key);
  return row ? *row : fallback;
}

Ref<MasterData> MasterTable::FromJson(std::string_view rows) const {
  try {
    return _definition.FromJson(rows);
  } catch (const Error& error) {
    throw SerializationError(Format("The table {0} cannot take these rows. {1}", Name(), error.what()));
  }
}

void MasterTable::WriteFile(const MasterData& rows) const {
  const Bytes content = rows.Serialize();
  // Path and content both follow UsePlain, which must have the same value when the file is read
  // back. Rows already in _cache are not replaced.
  WriteFileAtomically(MasterLoader::GetPath(Name()),
                      MasterLoader::UsePlain ? content : AssetDecrypter::Cipher().Encrypt(content));
}

}  // namespace Pumice
