#include "engine/device/preferences.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/async/frame_loop.h"
#include "engine/async/main_thread.h"
#include "engine/core/binary_io.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/device/folders.h"

namespace Engine {
namespace {

constexpr char Signature[] = "VPF1";

using Values = std::map<std::string, std::string>;

/// Beside the store, the same contents, written after it: whichever of the two a failing disk spoils, the other
/// holds the last good state.
constexpr char CopySuffix[] = ".last";
/// A store that could not be read is kept under this name, since it may hold the only copy of a login.
constexpr char DamagedSuffix[] = ".damaged";

struct Store {
  std::string Path;
  Values Entries;
  bool IsLost = false;
};
Store loaded;

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

/// Nothing when the file is missing, damaged, or not a file at all.
std::optional<Values> TryRead(const std::string& path) {
  try {
    const auto bytes = ReadFile(path);
    BinaryReader file(bytes, Signature);
    Values values;
    for (size_t count = file.ReadCount(); count > 0; --count) {
      const std::string key = file.ReadText();
      values[key] = file.ReadText();
    }
    return values;
  } catch (const Error&) {
    return std::nullopt;
  }
}

void SetAside(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path + DamagedSuffix, ignored);
  std::filesystem::rename(path, path + DamagedSuffix, ignored);
  if (Exists(path)) std::filesystem::remove_all(path, ignored);
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& contents) {
  AtomicFile file(path);
  file.Write(contents);
  file.Sync();
  file.Commit();
}

Store Read(const std::string& path) {
  const std::string copy = path + CopySuffix;
  if (auto values = TryRead(path)) return {path, std::move(*values)};
  const bool wasStored = Exists(path) || Exists(copy) || Exists(path + DamagedSuffix);
  if (Exists(path)) SetAside(path);
  if (auto values = TryRead(copy)) {
    try {
      WriteFile(path, ReadFile(copy));
    } catch (const IoError&) {
      // Read from the copy until a change writes the store again.
    }
    return {path, std::move(*values)};
  }
  if (Exists(copy)) SetAside(copy);
  return {path, {}, wasStored};
}

/// The store's contents, and the copy beside it.
void WriteBoth(const std::string& path, const std::vector<uint8_t>& bytes) {
  WriteFile(path, bytes);
  try {
    WriteFile(path + CopySuffix, bytes);
  } catch (const IoError&) {
    // The store itself is written; the copy is mended by the next change.
  }
}

/// Writes the newest contents handed to it, one at a time, off the main thread.
class Writer {
 public:
  ~Writer() {
    {
      const std::lock_guard lock(_mutex);
      _isStopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
  }

  /// The newest contents, which take the place of any not yet written. `mustLand` for contents that are not to be
  /// lost: a run on virtual time waits for them as a real one takes its time, and a failure leaves them for `Flush`.
  void Post(std::string path, std::vector<uint8_t> bytes, bool mustLand) {
    {
      const std::lock_guard lock(_mutex);
      _pending.emplace(std::move(path), std::move(bytes));
      _mustLand = _mustLand || mustLand;
      if (_mustLand && !_expected) _expected = MainThread::ExpectPost();
      if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _changed.notify_all();
  }

  /// Until what was handed over is on the disk, or has failed.
  void Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_pending && !_isWriting; });
  }

  /// Whether contents that must land failed to, and nothing newer is on its way to take their place.
  bool IsUnlanded() {
    const std::lock_guard lock(_mutex);
    return _isUnlanded && !_pending && !_isWriting;
  }

  /// After `Wait`: whether contents that must land failed to, and are to be written anew; the caller writes them.
  bool TakeUnlanded() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_isUnlanded, false);
  }
  void MarkUnlanded() {
    const std::lock_guard lock(_mutex);
    _isUnlanded = true;
  }

 private:
  void Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _changed.wait(lock, [this] { return _pending || _isStopping; });
      if (!_pending) return;
      const auto [path, bytes] = *std::exchange(_pending, std::nullopt);
      const bool mustLand = std::exchange(_mustLand, false);
      _isWriting = true;
      lock.unlock();
      bool isWritten = true;
      try {
        WriteBoth(path, bytes);
      } catch (const IoError& failure) {
        isWritten = false;
        // Said once for a disk that goes on refusing, as the writes that must land are tried again every few frames.
        if (!_isRefusing) {
          Log::Warning(Format("The preferences could not be written, and will be again: {0}", failure.what()));
        }
      }
      lock.lock();
      _isRefusing = !isWritten;
      if (isWritten) {
        _isUnlanded = false;
      } else if (mustLand || _isUnlanded) {
        // Newer contents hold these, and must land in their place.
        _mustLand = _mustLand || _pending.has_value();
        _isUnlanded = !_pending;
      }
      if (!_pending || !_mustLand) _expected.Dispose();
      _isWriting = false;
      _changed.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::optional<std::pair<std::string, std::vector<uint8_t>>> _pending;
  bool _mustLand = false;
  /// The last contents that must land could not be written.
  bool _isUnlanded = false;
  /// The last write failed.
  bool _isRefusing = false;
  /// Held while contents that must land are on their way.
  Disposable _expected;
  bool _isWriting = false;
  bool _isStopping = false;
  std::thread _thread;
};
// Destroyed at exit after writing what it holds.
Writer writer;

const Store& Loaded() {
  const std::string path = Folders::Root() + "/preferences";
  if (loaded.Path != path) {
    writer.Wait();
    loaded = Read(path);
  }
  return loaded;
}

const Values& Current() { return Loaded().Entries; }

std::vector<uint8_t> Encode(const Values& values) {
  BinaryWriter contents(Signature);
  contents.WriteCount(values.size());
  for (const auto& [key, value] : values) {
    contents.WriteText(key);
    contents.WriteText(value);
  }
  return std::move(contents).Finish();
}

template <class Edit>
void Change(Edit edit) {
  Values values = Current();
  edit(values);
  // A write handed to the thread must not land after this one, which holds what it held.
  writer.Wait();
  WriteBoth(loaded.Path, Encode(values));
  writer.TakeUnlanded();
  loaded.Entries = std::move(values);
}

/// How long after a failed write of contents that must land they are written again, unless a change comes first: a few
/// frames, so that a disk that takes writes again has them within moments. A write that fails costs the thread a try
/// and the frame the store's encoding, and is logged once however often it fails.
constexpr double RetryPause = 0.1;
/// When they are, in unscaled time; 0 when none failed.
double retryAt = 0;

/// Contents that must land are written again a moment after the disk refused them, as the game plays on: a disk that
/// fails for a moment loses nothing, even to a kill before the next change or flush.
void RetryUnlanded() {
  if (loaded.Path.empty() || !writer.IsUnlanded()) {
    retryAt = 0;
    return;
  }
  const double now = Time::UnscaledNow();
  if (retryAt == 0) retryAt = now + RetryPause;
  if (now < retryAt) return;
  retryAt = 0;
  writer.Post(loaded.Path, Encode(loaded.Entries), true);
}
const FrameLoop::System retrySystem(Phase::EndOfFrame, &RetryUnlanded);

void ApplyTo(Values& values, const Preferences::Changes& changes) {
  for (const auto& [key, value] : changes) {
    if (value) {
      values[key] = *value;
    } else {
      values.erase(key);
    }
  }
}

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Current().contains(key); }

std::optional<std::string> Preferences::GetString(const std::string& key) {
  const Values& values = Current();
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void Preferences::SetString(const std::string& key, std::string value) {
  Change([&](Values& values) { values[key] = std::move(value); });
}

void Preferences::DeleteKey(const std::string& key) {
  Change([&](Values& values) { values.erase(key); });
}

void Preferences::DeleteAll() {
  Change([](Values& values) { values.clear(); });
}

bool Preferences::IsLost() { return Loaded().IsLost; }

void Preferences::Apply(const Changes& changes) {
  Change([&](Values& values) { ApplyTo(values, changes); });
}

void Preferences::SetStringSoon(const std::string& key, std::string value) {
  Values values = Current();
  values[key] = std::move(value);
  writer.Post(loaded.Path, Encode(values), false);
  loaded.Entries = std::move(values);
}

void Preferences::ApplyBehind(const Changes& changes) {
  Values values = Current();
  ApplyTo(values, changes);
  writer.Post(loaded.Path, Encode(values), true);
  loaded.Entries = std::move(values);
}

void Preferences::Flush() {
  writer.Wait();
  if (!writer.TakeUnlanded()) return;
  try {
    WriteBoth(loaded.Path, Encode(Current()));
  } catch (const IoError&) {
    // Still to land: the next change writes it, or the next flush tries again.
    writer.MarkUnlanded();
    throw;
  }
}

void Preferences::Unload() {
  try {
    Flush();
  } catch (const IoError& failure) {
    Log::Warning(Format("The preferences could not be written before they were unloaded: {0}", failure.what()));
    // Given up, as the store is read anew from the disk.
    writer.TakeUnlanded();
  }
  loaded = {};
}

}  // namespace Engine
