/*
 * Keeps records as enciphered text in the preference store, each under a key made from its class's
 * name. Encode serializes, enciphers and then base64-encodes a record, and Decode takes the same
 * steps backwards. Text that Read cannot decode moves to a second key, from which Restore brings
 * it back once it decodes. Copies in memory live in one map that SaveDataBase and SaveDataWrite
 * share. SaveDataWrite gathers its changes first, hands them to the store together, and drops
 * copies in memory only after that call has succeeded.
 */
#include "pumice/save_data/save_data.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "pumice/save_data/save_data_manager.h"

namespace Pumice {
namespace {

using Describer = const RecordInfo& (*)();

// Describes a reference to the record and not the record itself, so the serializer must be given
// the address of a RefBase, which reading then fills.
Schema ReferenceTo(Describer describe) {
  return {.Kind = Schema::Shape::ClassRecord,
          .Size = sizeof(RefBase),
          .Reset = &Engine::Detail::ResetReference,
          .Record = describe};
}

const Pumice::CryptoManager& RequiredCipher() {
  if (!SaveDataManager::Cipher) throw InvalidOperationError("Save data has not been given its cipher.");
  return *SaveDataManager::Cipher;
}

// A record named "Game.Tips" is cut to "Tips" and stored under "VGlwcw==". A name outside that
// namespace is encoded whole.
std::string StoreKeyOf(const RecordInfo& record) {
  // The game's own records are stored under their bare names.
  constexpr std::string_view GameNamespace = "Game.";
  std::string_view name = record.FullName;
  if (name.starts_with(GameNamespace)) name.remove_prefix(GameNamespace.size());
  return ToBase64(ToBytes(name));
}

/// Where an entry that cannot be read is kept, since it may be the only copy of a login, and since a device folder
/// opened with another server's keys reads again with its own.
constexpr char SetAsideSuffix[] = ".damaged";

// Keys set aside in this run. Nothing takes them out again, unlike those in UntoldKeys, which are
// handed over once.
std::set<std::string>& SetAsideKeys() {
  static auto& keys = *new std::set<std::string>;
  return keys;
}

std::vector<std::string>& UntoldKeys() {
  static auto& keys = *new std::vector<std::string>;
  return keys;
}

RefBase Decode(Describer describe, const std::string& text) {
  RefBase record;
  SaveDataManager::Serializer->Read(ReferenceTo(describe), &record, RequiredCipher().Decrypt(FromBase64(text)));
  return record;
}

// A map's entries stay where they are as others are added, so SaveData::Cached can hold a
// reference to its own. For this reason an entry is emptied and never erased.
std::map<const RecordInfo*, Ref<RefCounted>>& Caches() {
  static auto& caches = *new std::map<const RecordInfo*, Ref<RefCounted>>;
  return caches;
}

}  // namespace

void SaveDataBase::DeleteAllExcept(const std::string& keptKey) { DeleteAllExcept(std::vector{keptKey}); }

void SaveDataBase::DeleteAllExcept(const std::vector<std::string>& keptKeys) {
  for (const RecordInfo* record : RecordInfo::All()) {
    const std::string key = StoreKeyOf(*record);
    if (std::ranges::find(keptKeys, key) != keptKeys.end()) continue;
    // Done whether or not the key is stored, since a record can be in memory without having been
    // saved.
    if (const auto cached = Caches().find(record); cached != Caches().end()) cached->second = nullptr;
    if (Preferences::HasKey(key)) Preferences::DeleteKey(key);
  }
}

std::string SaveDataBase::KeyOf(Describer describe) { return StoreKeyOf(describe()); }

Ref<RefCounted>& SaveDataBase::CacheOf(Describer describe) { return Caches()[&describe()]; }

bool SaveDataBase::Exists(Describer describe) { return Preferences::HasKey(KeyOf(describe)); }
// Deletes the stored text only; a copy in memory stays until it is dropped.
void SaveDataBase::Remove(Describer describe) {
  const std::string key = KeyOf(describe);
  try {
    Preferences::DeleteKey(key);
  } catch (const std::exception& failure) {
    throw SaveDataSerializeException(key, failure);
  }
}

Ref<RefCounted> SaveDataBase::Read(Describer describe) {
  const std::string key = KeyOf(describe);
  const std::string text = Preferences::GetString(key).value_or("");
  if (text.empty()) return Restore(describe);
  // Asked for outside the try block, so that a cipher not yet set reaches the caller as an error
  // and is not taken for a damaged record, which would move a good entry aside.
  RequiredCipher();
  try {
    return Decode(describe, text).Untyped();
  } catch (const std::exception& failure) {
    Log::Warning(Format("The saved {0} cannot be read, and starts again from its defaults: {1}", describe().FullName,
                        failure.what()));
    // The copy is written before the original is deleted, so a stop between the two steps still
    // leaves the text under one of the keys.
    Preferences::SetString(key + SetAsideSuffix, text);
    Preferences::DeleteKey(key);
    SetAsideKeys().insert(key);
    UntoldKeys().push_back(key);
    return nullptr;
  }
}

Ref<RefCounted> SaveDataBase::Restore(Describer describe) {
  const std::string key = KeyOf(describe);
  const std::string text = Preferences::GetString(key + SetAsideSuffix).value_or("");
  if (text.empty()) return nullptr;
  try {
    // Decoded before the store is touched, so text that still cannot be read stays set aside for
    // another try.
    const RefBase record = Decode(describe, text);
    Preferences::SetString(key, text);
    Preferences::DeleteKey(key + SetAsideSuffix);
    return record.Untyped();
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool SaveDataBase::WasSetAside(Describer describe) { return SetAsideKeys().contains(KeyOf(describe)); }

std::vector<std::string> SaveDataBase::TakeSetAsideSinceAsked() { return std::exchange(UntoldKeys(), {}); }

std::string SaveDataBase::Encode(Describer describe) const {
  try {
    const RefBase record(const_cast<SaveDataBase*>(this));
    // Writing takes the address of a reference, as ReferenceTo describes, hence the temporary one
    // around this record.
    const Bytes plain = SaveDataManager::Serializer->Write(ReferenceTo(describe), &record);
    return ToBase64(RequiredCipher().Encrypt(plain));
  } catch (const std::exception& failure) {
    throw SaveDataSerializeException(KeyOf(describe), failure);
  }
}

void SaveDataBase::Write(Describer describe, bool isSoon) {
  // Encoded before the store is touched and outside the try block, as Encode already throws the
  // exception that names the key.
  std::string text = Encode(describe);
  const std::string key = KeyOf(describe);
  try {
    if (isSoon) {
      Preferences::SetStringSoon(key, std::move(text));
    } else {
      Preferences::SetString(key, std::move(text));
    }
  } catch (const std::exception& failure) {
    throw SaveDataSerializeException(key, failure);
  }
}

void SaveDataBase::Flush() { Preferences::Flush(); }

SaveDataWrite& SaveDataWrite::Add(SaveDataBase::Describer describe, const SaveDataBase* record) {
  std::optional<std::string> text;
  if (record) text = record->Encode(describe);
  // An empty value stands for a deletion. A later change to the same key replaces the earlier one,
  // so Save followed by Delete only deletes.
  _changes[SaveDataBase::KeyOf(describe)] = std::move(text);
  return *this;
}

SaveDataWrite& SaveDataWrite::DeleteAllExcept(const std::vector<std::string>& keptKeys) {
  for (const RecordInfo* record : RecordInfo::All()) {
    const std::string key = StoreKeyOf(*record);
    if (std::ranges::find(keptKeys, key) != keptKeys.end()) continue;
    // Noted even when nothing is stored, because the class may still have a copy in memory.
    _dropped.push_back(record);
    if (Preferences::HasKey(key)) _changes[key] = std::nullopt;
  }
  return *this;
}

void SaveDataWrite::DropDeleted() const {
  for (const RecordInfo* record : _dropped) {
    if (const auto cached = Caches().find(record); cached != Caches().end()) cached->second = nullptr;
  }
}

void SaveDataWrite::Commit() const {
  // With no changes the store is left alone, but records that exist only in memory still have to
  // go.
  if (_changes.empty()) return DropDeleted();
  try {
    Preferences::Apply(_changes);
  } catch (const std::exception& failure) {
    // The first of the records names the write that failed.
    throw SaveDataSerializeException(_changes.empty() ? "" : _changes.begin()->first, failure);
  }
  // Not reached when the store throws, so the copies in memory survive a failed write along with
  // the stored records.
  DropDeleted();
}

void SaveDataWrite::CommitBehind() const {
  if (!_changes.empty()) Preferences::ApplyBehind(_changes);
  DropDeleted();
}

bool SaveDataWrite::CommitOrLater() const {
  try {
    Commit();
    return true;
  } catch (const SaveDataSerializeException& failure) {
    Log::Warning(Format("Saved records wait to be written until the disk takes them: {0}", failure.what()));
  }
  // The failed Commit has dropped nothing, so the same changes are handed over again here and the
  // copies in memory go afterwards.
  CommitBehind();
  return false;
}

}  // namespace Pumice
