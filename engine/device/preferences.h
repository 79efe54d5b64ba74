#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine {

/// The device's store of texts by key. Every change is on the disk when its call returns, but for those handed to its
/// thread (`SetStringSoon`, `ApplyBehind`); one that cannot be written throws `IoError` and leaves the store as it was.
/// A copy beside it takes its place when it cannot be read. Main thread only.
class Preferences {
 public:
  static bool HasKey(const std::string& key);
  static std::optional<std::string> GetString(const std::string& key);
  static void SetString(const std::string& key, std::string value);
  /// The same, but written by a thread of its own, so that a frame does not wait for the disk: read back at once, and
  /// on the disk soon after, unless the process is killed first. For what the player would only choose again, such as
  /// a cursor. Every other change and `Unload` wait for it; a failed write is logged, and the next change makes it.
  static void SetStringSoon(const std::string& key, std::string value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Changes of several keys: each set to its text, or deleted where it has none.
  using Changes = std::map<std::string, std::optional<std::string>>;
  /// Makes them in one write: on the disk together when the call returns, or, when it throws `IoError`, none of them.
  static void Apply(const Changes& changes);
  /// The same, read back at once and written in one write by the thread of `SetStringSoon`, so that the frame does not
  /// wait for the disk; all of them land or none. Unlike that one, for what must not be lost: `Flush`, every other
  /// change and `Unload` wait for it, and write it themselves should the thread have failed; a write that failed is
  /// also made again a tenth of a second later, from the frame loop, until the disk takes it.
  static void ApplyBehind(const Changes& changes);
  /// Until every change handed to the thread is on the disk. Throws `IoError` when it cannot be written, and keeps it
  /// for the next change and the next `Flush`.
  static void Flush();
  /// Whether a store was there but neither it nor its copy could be read, so that it starts empty: a login it held
  /// is gone from this device, and only the player can say whether to begin anew.
  static bool IsLost();

  /// Forgets the copy in memory, as a restart does.
  static void Unload();
};

}  // namespace Engine
