/*
 * Finds, reads and writes whole files for the generator and holds locks on files between threads
 * and processes. A file that cannot be opened for reading, or a write that fails, throws
 * ContentError with the path in its message. Writing and locking first create the parent folders.
 */
#include "content/generator/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace Content {

namespace fs = std::filesystem;

fs::path SourceRoot() { return fs::path(VELK_SOURCE_DIR) / "content"; }

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory()) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting gives the same list on each run.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadText(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError("cannot read " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  fs::create_directories(file.parent_path());
  // The partial file lies beside its target because a rename cannot cross file systems. The random
  // suffix keeps simultaneous writers of one file apart.
  const fs::path partial = file.string() + "." + std::to_string(std::random_device()());
  std::ofstream stream(partial, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a failure that shows up only then, such as a full disk, is
  // caught by the check below.
  stream.close();
  if (!stream) {
    fs::remove(partial);
    throw ContentError("cannot write " + file.string());
  }
  fs::rename(partial, file);
}

FileLock::FileLock(const fs::path& file) {
  fs::create_directories(file.parent_path());
  // An flock belongs to the open file and not to the process, so opening anew for each lock makes
  // threads exclude each other too. O_CLOEXEC stops a program started meanwhile from inheriting
  // the descriptor and keeping the lock.
  _descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
  if (_descriptor < 0) throw ContentError("cannot lock " + file.string());
  flock(_descriptor, LOCK_EX);
}

// Closing the descriptor releases the lock.
FileLock::~FileLock() { close(_descriptor); }

}  // namespace Content
