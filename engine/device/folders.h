#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// The application's standard folders: absolute paths without a final "/". Those it may write to exist.
class Folders {
 public:
  /// Names of entries of `PersistentData` that belong to the engine begin with this.
  static constexpr char ReservedPrefix[] = ".engine";

  /// The folder that stands for one phone and holds all that it stores. Unless set, $VELK_DATA_DIR, else
  /// "velk-tessolar" in the user's data folder.
  static const std::string& Root();
  static void SetRoot(const std::string& folder);

  /// Downloads and other files that the game may wipe. The preference store lies outside.
  static std::string PersistentData();
  static std::string TemporaryCache();
  static std::string ConsoleLog();

  /// The read-only files that ship with the game. Unless set, $VELK_STREAMING_ASSETS, else those that the content
  /// generator built for ./play.
  static const std::string& StreamingAssets();
  static void SetStreamingAssets(const std::string& folder);
  /// The folder of the program itself.
  static std::string Data();

  /// The space that the application can use on the file system that holds `path`. Throws `IoError`.
  static int64_t FreeBytes(const std::string& path);
};

}  // namespace Engine
