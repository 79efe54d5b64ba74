#pragma once

#include <optional>
#include <string>

namespace Engine {

/// The device's store of texts by key. Every change is on the disk when its call returns; one that cannot be written
/// throws `IoError` and leaves the store as it was. Main thread only.
class Preferences {
 public:
  static bool HasKey(const std::string& key);
  static std::optional<std::string> GetString(const std::string& key);
  static void SetString(const std::string& key, std::string value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  /// Forgets the copy in memory, as a restart does.
  static void Unload();
};

}  // namespace Engine
