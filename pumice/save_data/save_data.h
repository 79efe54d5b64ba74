#pragma once

#include <exception>
#include <map>
#include <optional>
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

class SaveDataWrite;

/// The part of `SaveData` that is the same for every record.
class SaveDataBase : public RefCounted {
 public:
  /// Until every record saved behind (`SaveDataWrite::CommitBehind`) is on the disk. Throws `IoError` when it cannot
  /// be written; the next save, or the next call of this, writes it then.
  static void Flush();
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

 private:
  friend class SaveDataWrite;
  /// The text that the store keeps of this record. Throws `SaveDataSerializeException`.
  std::string Encode(Describer describe) const;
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
  /// On the disk when it returns, as `Save`; where the disk refuses it, read back at once all the same and written as
  /// soon as the disk takes writes, and false. For a mark that should outlive a kill but is not worth a broken screen,
  /// such as tips seen or a list's order.
  bool SaveOrLater();
  /// Throws `SaveDataSerializeException`, and then the store is as it was.
  static void Delete() { Remove(&T::Describe); }
};

/// Records saved and deleted in one write of the store, so that no kill can find some of them saved and not the rest.
///
///     SaveDataWrite().Save(*lives).Save(*finishes).Commit();
class SaveDataWrite {
 public:
  /// Its text as it is now: a later edit of the record is not saved by this write.
  template <class T>
  SaveDataWrite& Save(const SaveData<T>& record) {
    return Add(&T::Describe, &record);
  }
  template <class T>
  SaveDataWrite& Delete() {
    return Add(&T::Describe, nullptr);
  }
  /// Deletes every record stored but those under `keptKeys`, as `SaveDataBase::DeleteAllExcept` does, in this write:
  /// their copies in memory go once it is read back.
  SaveDataWrite& DeleteAllExcept(const std::vector<std::string>& keptKeys);
  /// On the disk when it returns. Throws `SaveDataSerializeException`, and then the store is as it was.
  void Commit() const;
  /// Read back at once, and written in one write off the main thread, so that no frame waits for the disk. Unlike
  /// `SaveSoon`, for what must not be lost: on the disk before `SaveDataBase::Flush` returns, and before any record
  /// saved after it is.
  void CommitBehind() const;
  /// On the disk when it returns, as `Commit`; where the disk refuses it, read back at once all the same and written as
  /// `CommitBehind` writes, again and again as the game plays on until the disk takes it, and false. For what settles
  /// what has already come to pass, such as forgetting a call that the server has answered, which a game killed before
  /// it lands finds as it was.
  bool CommitOrLater() const;

 private:
  SaveDataWrite& Add(SaveDataBase::Describer describe, const SaveDataBase* record);
  void DropDeleted() const;

  std::map<std::string, std::optional<std::string>> _changes;
  std::vector<const RecordInfo*> _dropped;
};

template <class T>
bool SaveData<T>::SaveOrLater() {
  return SaveDataWrite().Save(*this).CommitOrLater();
}

}  // namespace Pumice
