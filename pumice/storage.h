#pragma once

#include "engine/device/folders.h"
#include "pumice/prelude.h"

namespace Pumice {

/// The device's storage.
class Storage {
 public:
  /// The space that the application can still use on the file system that holds `path`.
  static int64_t GetFreeBytes(const std::string& path) { return Folders::FreeBytes(path); }
};

}  // namespace Pumice
