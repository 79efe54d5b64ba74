/*
 * Reads, deletes and replaces files, and throws `IoError` with the system's message when one of
 * these fails. A replacement goes through `AtomicFile`, which fills a `.partial` sibling and
 * renames it over the target in `Commit`. Until that rename the old file is untouched, and nothing
 * may be written afterwards, since `Commit` gives up the handle.
 */
#include "engine/core/files.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/core/errors.h"

namespace Engine {
namespace {

// The default `code` is read when this is called, so nothing that may change `errno` should come
// between the failed call and this one.
[[noreturn]] void ThrowIoError(const std::string& action, const std::string& path, int code = errno) {
  throw IoError("Cannot " + action + " " + path + ": " + std::generic_category().message(code));
}

}  // namespace

void ClearWayForFile(const std::string& path) {
  std::error_code error;
  // Looks at a symbolic link itself instead of its target, so a link is removed even when it leads
  // to a regular file.
  const auto type = std::filesystem::symlink_status(path, error).type();
  if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular) return;
  std::filesystem::remove_all(path, error);
  if (error) throw IoError("Cannot clear " + path + ": " + error.message());
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) ThrowIoError("read", path, error.value());

  std::vector<uint8_t> bytes(size);
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) ThrowIoError("read", path);
  return bytes;
}

void DeleteFile(const std::string& path) {
  // `ENOTDIR` means that a parent in the path is no folder, so the file cannot exist either.
  if (unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) ThrowIoError("delete", path);
}

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find_first_of(std::string_view("\\\0", 2)) != path.npos) return false;
  // The added slashes make only whole components match: `a/..` is refused, while `a..b` passes.
  return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

AtomicFile::AtomicFile(std::string path) : _path(std::move(path)), _partialPath(_path + ".partial") {
  std::error_code folderError;
  if (const auto folder = std::filesystem::path(_path).parent_path(); !folder.empty()) {
    std::filesystem::create_directories(folder, folderError);
  }
  _file = std::fopen(_partialPath.c_str(), "wbe");
  // A folder that could not be made says why, such as a read-only disk, where the open said only that it was missing.
  if (!_file) ThrowIoError("write", _path, folderError ? folderError.value() : errno);
}

AtomicFile::~AtomicFile() {
  if (_file) std::fclose(_file);
  if (!_partialPath.empty()) unlink(_partialPath.c_str());
}

void AtomicFile::Write(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size()) ThrowIoError("write", _path);
}

void AtomicFile::Sync() {
  if (std::fflush(_file) != 0 || fdatasync(fileno(_file)) != 0) ThrowIoError("write", _path);
}

void AtomicFile::Commit() {
  // Closing flushes what is still buffered, so a full disk may show only here, before the old file
  // is replaced. The handle is nulled first to keep the destructor from closing it twice.
  if (std::fclose(std::exchange(_file, nullptr)) != 0) ThrowIoError("write", _path);
  if (std::rename(_partialPath.c_str(), _path.c_str()) != 0) ThrowIoError("replace", _path);
  _partialPath.clear();
}

void WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  AtomicFile file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace Engine
