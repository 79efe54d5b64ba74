#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "content/generator/recipe.h"

namespace Content {

/// The content/ folder of the checkout that this program was built from.
std::filesystem::path SourceRoot();

/// Every file below a folder, sorted by path.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

std::string ReadText(const std::filesystem::path& file);

/// Writes by rename, so that a reader sees the old file or the whole new one.
void WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

/// Excludes other threads and processes that lock the same file, for as long as it lives.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  int _descriptor;
};

}  // namespace Content
