#pragma once

#include <mutex>

#include "devserver/prelude.h"
#include "engine/serialization/record.h"
#include "pumice/crypto/crypto_manager.h"

namespace DevServer {

struct ManifestFile {
  int Revision = 0;
  int Size = 0;
  RECORD(ManifestFile, Renamed(Revision, "revision"), Renamed(Size, "size"));
};

/// What the content generator says it has made.
struct Manifest {
  int Revision = 0;
  Map<std::string, ManifestFile> Files;
  RECORD(Manifest, Renamed(Revision, "revision"), Renamed(Files, "files"));
};

/// The downloadable files at their present revision. They lie plain on disk and are enciphered as they are served.
/// Safe on any thread.
class PublishedFiles {
 public:
  PublishedFiles(std::string contentFolder, const std::string& assetKey);

  /// Never 0.
  int Revision() const;
  /// Reads the manifest again, under a new revision in which the paths that start with one of `changedPrefixes` also
  /// count as changed.
  void Publish(const Array<std::string>& changedPrefixes);
  /// Publishes a revision in which one file, new or not, has this content. It lasts until the server stops.
  void PublishFile(const std::string& path, Bytes content);
  /// Publishes a revision that no longer lists a file, as a server that has lost it. It lasts until the server stops.
  void Withdraw(const std::string& path);
  /// The resource list or a listed file, by the name that a client asks for.
  std::optional<Bytes> Read(const std::string& storedName) const;

 private:
  Manifest ReadManifest() const;
  Bytes ResourceList() const;

  std::string _contentFolder;
  Pumice::CryptoManager _cipher;
  mutable std::mutex _mutex;
  Manifest _manifest;
  Map<std::string, Bytes> _substitutes;
  Set<std::string> _withdrawn;
};

}  // namespace DevServer
