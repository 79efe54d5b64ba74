#pragma once

#include <optional>
#include <string>

namespace Engine {

/// The device's store of texts by key. Every change is on the disk when its call returns; one that cannot be written
/// throws `IoError` and leaves the store as it was. A copy beside it takes its place when it cannot be read. Main
/// thread only.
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
  /// Whether a store was there but neither it nor its copy could be read, so that it starts empty: a login it held
  /// is gone from this device, and only the player can say whether to begin anew.
  static bool IsLost();

  /// Forgets the copy in memory, as a restart does.
  static void Unload();
};

}  // namespace Engine
