/*
 * Keeps the manifest of downloadable files in memory and answers reads by stored name, from
 * replaced content or from disk, enciphering where the name calls for it. Publishing, replacing
 * and withdrawing each raise the revision. Replacements and withdrawals are kept beside the
 * manifest, so that they survive its being read again. One mutex guards all three.
 */
#include "devserver/frame/published_files.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/serialization/json.h"
#include "engine/serialization/record_definition.h"
#include "pumice/asset_management/revision_manager.h"

namespace DevServer {
namespace {

using Pumice::RevisionManager;

constexpr std::string_view EncipheredSuffix = ".enc";
constexpr int CipherBlockSize = 16;

/// An enciphered file gains its initialisation vector and its padding.
int StoredSize(const std::string& path, int plainSize) {
  // Padding adds 1 to 16 bytes, and the vector 16 more. 100 bytes give (6 + 2) * 16 = 128; 96 give
  // 128 too, since a full last block is followed by a whole block of padding.
  return RevisionManager::StoredName(path) == path ? plainSize : (plainSize / CipherBlockSize + 2) * CipherBlockSize;
}

}  // namespace

DEFINE_RECORD(ManifestFile);
DEFINE_RECORD(Manifest);

// `ReadManifest` uses `_contentFolder`, so that member must stay declared before `_manifest`.
PublishedFiles::PublishedFiles(std::string contentFolder, const std::string& assetKey)
    : _contentFolder(std::move(contentFolder)), _cipher(assetKey), _manifest(ReadManifest()) {}

int PublishedFiles::Revision() const {
  const std::lock_guard lock(_mutex);
  return _manifest.Revision;
}

void PublishedFiles::Publish(const Array<std::string>& changedPrefixes) {
  Manifest next = ReadManifest();
  const std::lock_guard lock(_mutex);
  // The revision has to rise even when the file on disk lags behind: with 5 on disk and 7 in
  // memory the next is 8, with 10 on disk it is 10.
  next.Revision = std::max(next.Revision, _manifest.Revision + 1);
  for (auto& [path, file] : next.Files) {
    const bool isChanged = changedPrefixes.Any([&](const std::string& prefix) { return path.starts_with(prefix); });
    // An unchanged file keeps the higher of its two revisions, so none goes back; a path new to
    // the manifest compares with 0.
    file.Revision =
        isChanged ? next.Revision : std::max(file.Revision, _manifest.Files.GetValueOrDefault(path).Revision);
  }
  // A replaced file keeps its entry from memory, even under a changed prefix, because its size and
  // content are not those on disk.
  for (const std::string& path : _substitutes.Keys()) next.Files.Set(path, _manifest.Files[path]);
  for (const std::string& path : _withdrawn) next.Files.Remove(path);
  _manifest = std::move(next);
}

void PublishedFiles::PublishFile(const std::string& path, Bytes content) {
  const std::lock_guard lock(_mutex);
  // The size must be taken before the next statement moves the content away.
  _manifest.Files.Set(path, {++_manifest.Revision, content.Count()});
  _substitutes.Set(path, std::move(content));
  _withdrawn.Remove(path);
}

void PublishedFiles::Withdraw(const std::string& path) {
  const std::lock_guard lock(_mutex);
  _manifest.Files.Remove(path);
  _substitutes.Remove(path);
  _withdrawn.Add(path);
  ++_manifest.Revision;
}

std::optional<Bytes> PublishedFiles::Read(const std::string& storedName) const {
  const bool isEnciphered = storedName.ends_with(EncipheredSuffix);
  const std::string path = storedName.substr(0, storedName.size() - (isEnciphered ? EncipheredSuffix.size() : 0));
  // Each path has a single valid name: asking for an enciphered file without its suffix, or for a
  // plain one with it, finds nothing.
  if (RevisionManager::StoredName(path) != storedName) return std::nullopt;
  // `ResourceList` locks the mutex itself, and `std::mutex` is not recursive, so this must stay
  // ahead of the lock below.
  if (path == RevisionManager::FileName) return _cipher.Encrypt(ResourceList());
  {
    const std::lock_guard lock(_mutex);
    if (!_manifest.Files.ContainsKey(path)) return std::nullopt;
    if (const Bytes* plain = _substitutes.Find(path)) return isEnciphered ? _cipher.Encrypt(*plain) : *plain;
  }
  // Read and enciphered outside the lock, so that a large file does not hold up other threads.
  const Bytes plain = Bytes::From(ReadFile(_contentFolder + "/download/" + path));
  return isEnciphered ? _cipher.Encrypt(plain) : plain;
}

Manifest PublishedFiles::ReadManifest() const {
  const std::string path = _contentFolder + "/manifest.json";
  if (FileExists(path)) return JsonSerializer::Deserialize<Manifest>(AsText(Bytes::From(ReadFile(path))));
  Log::Warning("There is no generated content in " + _contentFolder + ".");
  // Without a manifest the server still starts, with no files and a revision that is not 0.
  return {.Revision = 1};
}

Bytes PublishedFiles::ResourceList() const {
  const std::lock_guard lock(_mutex);
  // The list names itself too, under the overall revision and with size 0. The other sizes are
  // those of the files as served, not as they lie on disk.
  Map<std::string, std::pair<int, int>> list = {{RevisionManager::FileName, {_manifest.Revision, 0}}};
  for (const auto& [path, file] : _manifest.Files) list.Add(path, {file.Revision, StoredSize(path, file.Size)});
  return MessagePack::Serialize(list);
}

}  // namespace DevServer
