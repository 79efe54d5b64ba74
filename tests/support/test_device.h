#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/device/folders.h"
#include "engine/device/preferences.h"

namespace Engine {

/// For as long as it lives the program runs on a new, empty phone with no built-in files.
class TestDevice {
 public:
  TestDevice() {
    Folders::SetRoot(_folder / "phone");
    Folders::SetStreamingAssets(_folder / "builtin");
    Preferences::Unload();
  }
  TestDevice(const TestDevice&) = delete;
  ~TestDevice() {
    // Lets a write off the frame end before its folder goes.
    Preferences::Unload();
    Folders::SetRoot(_formerRoot);
    Folders::SetStreamingAssets(_formerStreamingAssets);
    std::filesystem::remove_all(_folder);
  }

 private:
  std::filesystem::path _folder = std::filesystem::temp_directory_path() / ("velk test " + std::to_string(getpid()));
  std::string _formerRoot = Folders::Root();
  std::string _formerStreamingAssets = Folders::StreamingAssets();
};

}  // namespace Engine
