#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

bool FileExists(const std::string& path);

/// Throws `IoError`, also when the file is missing.
std::vector<uint8_t> ReadFile(const std::string& path);

/// A missing file is no error.
void DeleteFile(const std::string& path);

/// Whether `path` stays below any folder that it is appended to: not empty, not absolute and without "..".
bool IsSafeRelativePath(std::string_view path);

/// Writes beside a file and replaces it by rename, so that whenever the process ends the file is either the old one
/// or the whole new one. Makes missing folders. Failures throw `IoError`.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  /// Throws away what has not been committed.
  ~AtomicFile();

  void Write(std::span<const uint8_t> bytes);
  /// Waits for the disk, so that the contents also survive a power cut.
  void Sync();
  void Commit();

 private:
  std::string _path;
  std::string _partialPath;
  std::FILE* _file = nullptr;
};

void WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
/// Removes whatever stands at `path` and is no regular file, such as a folder, so that a file can be written there.
void ClearWayForFile(const std::string& path);

}  // namespace Engine
