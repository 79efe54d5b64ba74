#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/serialization/record.h"
#include "pumice/prelude.h"

namespace Pumice {

/// A saved record could not be read or written.
class SaveDataSerializeException : public Error, public std::nested_exception {
 public:
  /// Made in a handler, whose failure it carries.
  SaveDataSerializeException(std::string key, const std::exception& cause)
      : Error(cause.what()), SaveDataKey(std::move(key)) {}

  std::string SaveDataKey;
};

/// The part of `SaveData` that is the same for every record.
class SaveDataBase : public RefCounted {
 public:
  /// Deletes the records of every class but one, from the store and from memory.
  static void DeleteAllExcept(const std::string& keptKey);
  static void DeleteAllExcept(const std::vector<std::string>& keptKeys);
  /// The keys of the records that could not be read and began again from their defaults, since the last call: for
  /// telling the player once.
  static std::vector<std::string> TakeSetAsideSinceAsked();

 protected:
  using Describer = const RecordInfo& (*)();

  static std::string KeyOf(Describer describe);
  static bool Exists(Describer describe);
  /// Empty when nothing is stored, and when what is stored cannot be read: that is set aside, once, and logged.
  static Ref<RefCounted> Read(Describer describe);
  /// What was set aside in an earlier run, if it now reads, as it does when the keys it was written with are back.
  static Ref<RefCounted> Restore(Describer describe);
  static bool WasSetAside(Describer describe);
  static void Remove(Describer describe);
  void Write(Describer describe, bool isSoon = false);
  /// Where the record of that class stays in memory. The place never moves.
  static Ref<RefCounted>& CacheOf(Describer describe);
};

/// A record that the device keeps, enciphered, between runs. It is stored under its class's name, so renaming the class
/// loses what players have saved.
///
///     struct TipsSaveData : SaveData<TipsSaveData> {
///       Array<std::string> ShownScenes;
///       RECORD(TipsSaveData, ShownScenes);
///     };
template <class T>
class SaveData : public SaveDataBase {
 public:
  static std::string SaveDataKey() { return KeyOf(&T::Describe); }
  static bool IsExist() { return Exists(&T::Describe); }
  /// Whether the stored record could not be read in this run, so that `Load` began again from the defaults.
  static bool WasSetAside() { return SaveDataBase::WasSetAside(&T::Describe); }

  /// Reads the store anew; a new record when nothing is stored, or when what is stored cannot be read (damaged, or
  /// written with another server's keys), which is then set aside for good.
  static Ref<T> Load() {
    const Ref<RefCounted> stored = Read(&T::Describe);
    return stored ? stored.Cast<T>() : New<T>();
  }
  /// The one record that stays in memory, loaded on first use. Keep none in a static of your own, which would bring it
  /// back after the account has been deleted.
  static Ref<T> Cached() {
    // Settings are read by whatever moves in every frame of a live.
    static Ref<RefCounted>& cache = CacheOf(&T::Describe);
    if (!cache) cache = Load();
    return cache.template Cast<T>();
  }
  /// Drops unsaved edits: the next `Cached` is read from the store.
  static void DropCached() { CacheOf(&T::Describe) = nullptr; }
  /// On the disk when it returns. Throws `SaveDataSerializeException`, and then the store is as it was.
  void Save() { Write(&T::Describe); }
  /// Read back at once, but written off the main thread, so that no frame waits for the disk; lost if the process is
  /// killed within moments. For what the player would only choose again.
  void SaveSoon() { Write(&T::Describe, true); }
  static void Delete() { Remove(&T::Describe); }
};

}  // namespace Pumice
