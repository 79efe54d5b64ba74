/*
 * Works out the root and the streaming assets from the environment on first use and keeps them
 * until a setter replaces them. The writable folders are derived from the current root at each
 * call and created then, so they follow `SetRoot` and come back after being deleted.
 */
#include "engine/device/folders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/errors.h"

namespace Engine {
namespace {

// Appending an empty part ensures a final slash, which `parent_path` then takes off: "/a/b" and
// "/a/b/" both end as "/a/b".
std::string Normalized(const std::string& folder) {
  return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

std::string DefaultRoot() {
  if (const char* folder = std::getenv("VELK_DATA_DIR")) return folder;
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) {
    return std::string(folder) + "/velk-tessolar";
  }
  const char* home = std::getenv("HOME");
  // Without a home folder this is relative to the working directory, and `Normalized` makes it
  // absolute.
  return std::string(home ? home : ".") + "/.local/share/velk-tessolar";
}

std::string& RootFolder() {
  static std::string folder = Normalized(DefaultRoot());
  return folder;
}

std::string& StreamingAssetsFolder() {
  static std::string folder = [] {
    const char* chosen = std::getenv("VELK_STREAMING_ASSETS");
    return Normalized(chosen && *chosen ? chosen : VELK_BUILD_DIR "/../content/builtin");
  }();
  return folder;
}

std::string Existing(std::string folder) {
  // A failure is not reported here; it shows when the caller first writes into the folder.
  std::error_code reportedByTheFirstWrite;
  std::filesystem::create_directories(folder, reportedByTheFirstWrite);
  return folder;
}

}  // namespace

const std::string& Folders::Root() { return RootFolder(); }
void Folders::SetRoot(const std::string& folder) { RootFolder() = Normalized(folder); }

std::string Folders::PersistentData() { return Existing(Root() + "/files"); }
std::string Folders::TemporaryCache() { return Existing(Root() + "/cache"); }
// Makes sure of the folder only; the log file itself may not exist yet.
std::string Folders::ConsoleLog() { return Existing(Root()) + "/console.log"; }

const std::string& Folders::StreamingAssets() { return StreamingAssetsFolder(); }
void Folders::SetStreamingAssets(const std::string& folder) { StreamingAssetsFolder() = Normalized(folder); }
std::string Folders::Data() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

int64_t Folders::FreeBytes(const std::string& path) {
  std::error_code error;
  const auto space = std::filesystem::space(path, error);
  if (error) throw IoError("Cannot measure the free space of " + path + ": " + error.message());
  // What an unprivileged process may use, which can be less than all the free blocks.
  return static_cast<int64_t>(space.available);
}

}  // namespace Engine
