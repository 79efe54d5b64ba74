#pragma once

#include <string>

#include "pumice/asset_management/asset_loader.h"

namespace Pumice {

/// Reads plain files. A path that is absolute or holds ".." is refused like a missing file; a picture that cannot be
/// decoded throws `FormatError`.
class FileAssetLoader : public IAssetLoader {
 public:
  /// `basePath` goes before every path: "file://" with a folder and "/", a web address ending with "/", or nothing.
  explicit FileAssetLoader(std::string basePath = {}) : _basePath(std::move(basePath)) {}

  Task<Ref<RefCounted>> LoadAssetAsync(std::string path, AssetType type) final;

 protected:
  /// Absent when the file cannot be had.
  virtual Task<Bytes> ReadAsync(std::string path);

 private:
  std::string _basePath;
};

/// Reads the files that ship with the game.
class StreamingAssetsAssetLoader final : public FileAssetLoader {
 public:
  StreamingAssetsAssetLoader();
};

/// Reads the path with ".enc" appended and deciphers it.
class EncryptedFileAssetLoader : public FileAssetLoader {
 public:
  /// Larger files are deciphered on a worker thread.
  static constexpr int DirectDecryptThreshold = 262'144;

  using FileAssetLoader::FileAssetLoader;

 protected:
  Task<Bytes> ReadAsync(std::string path) override;
};

/// Reads a downloaded file, having first fetched it if the device's copy is not current.
class DownloadInterceptEncryptedPersistentFileAssetLoader final : public EncryptedFileAssetLoader {
 public:
  /// `folder` lies in the download folder, and is empty or ends with "/".
  explicit DownloadInterceptEncryptedPersistentFileAssetLoader(std::string folder = {});

 private:
  Task<Bytes> ReadAsync(std::string path) override;

  std::string _folder;
};

}  // namespace Pumice
