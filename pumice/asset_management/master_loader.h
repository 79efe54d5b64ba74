#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/array.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Finds, reads and deciphers the files of the master tables. For the main thread.
class MasterLoader {
 public:
  /// Ends with "/". Below the persistent data folder, unless it is absolute.
  static inline std::string DirectoryName;
  /// Reads the plain files instead of the enciphered ones, as a server or a tool does.
  static inline bool UsePlain = false;

  /// Where the file of a table is looked for.
  static std::string GetPath(std::string_view tableName);
  /// The deciphered content of that file; nothing when it is missing.
  static std::optional<Bytes> LoadBytes(std::string_view tableName);
  /// Makes every table read its file again when it is next used. Rows already handed out stay valid.
  static void ClearCacheAll();
};

}  // namespace Pumice
