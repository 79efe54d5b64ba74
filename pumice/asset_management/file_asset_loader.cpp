/*
 * LoadAssetAsync is the fixed frame: it checks type and path, gets the bytes from the virtual
 * ReadAsync and imports them. Subclasses change only ReadAsync, and each builds on the one below
 * it: download, then decipher, then plain read. Absent bytes pass up through all of these and end
 * as an empty asset.
 */
#include "pumice/asset_management/file_asset_loader.h"

#include "engine/async/main_thread.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/folders.h"
#include "engine/device/web_request.h"
#include "pumice/asset_management/asset_decrypter.h"
#include "pumice/asset_management/revision_manager.h"

namespace Pumice {

Task<Ref<RefCounted>> FileAssetLoader::LoadAssetAsync(std::string path, AssetType type) {
  if (!type.IsImportable()) co_return nullptr;
  if (!IsSafeRelativePath(path)) {
    Log::Warning("Refused the asset path " + path);
    co_return nullptr;
  }
  Bytes contents = co_await ReadAsync(path);
  if (contents.IsAbsent()) co_return nullptr;
  if (type == AssetType::Of<BytesAsset>()) co_return New<BytesAsset>(std::move(contents));
  co_return co_await AssetType::ImportAsync(type, std::move(path), std::move(contents));
}

Task<Bytes> FileAssetLoader::ReadAsync(std::string path) {
  WebResponse response = co_await SendAsync({.Url = _basePath + path});
  co_return response.IsSuccess() ? std::move(response.Body) : Bytes();
}

StreamingAssetsAssetLoader::StreamingAssetsAssetLoader()
    : FileAssetLoader("file://" + Folders::StreamingAssets() + "/") {}

Task<Bytes> EncryptedFileAssetLoader::ReadAsync(std::string path) {
  const Bytes enciphered = co_await FileAssetLoader::ReadAsync(path + ".enc");
  if (enciphered.IsAbsent()) co_return Bytes();

  // The lambda below borrows cipher and enciphered by reference. Both live in this coroutine's
  // frame, which stays until the worker has finished.
  const auto cipher = AssetDecrypter::Cipher();
  // A file of exactly 262,144 bytes is still deciphered directly; one byte more goes to the
  // worker.
  if (enciphered.Count() > DirectDecryptThreshold) {
    const auto deciphering = co_await RunOnWorker([&] { return cipher.Decrypt(enciphered); }).Settled();
    const auto* failure = deciphering.FailureAs<std::exception>();
    if (!failure) co_return deciphering.Result();
    // After a failure on the worker, the line below tries once more directly, and a second failure
    // is thrown to the caller.
    Log::Error(std::string("復号エラー: ") + failure->what());
  }
  co_return cipher.Decrypt(enciphered);
}

// The base is built before _folder, so folder is copied into the base path first and moved from
// only afterwards.
DownloadInterceptEncryptedPersistentFileAssetLoader::DownloadInterceptEncryptedPersistentFileAssetLoader(
    std::string folder)
    : EncryptedFileAssetLoader("file://" + Folders::PersistentData() + "/" + folder), _folder(std::move(folder)) {}

Task<Bytes> DownloadInterceptEncryptedPersistentFileAssetLoader::ReadAsync(std::string path) {
  if (co_await RevisionManager::Instance->DownloadAsync(_folder + path)) {
    // The base path already ends with _folder, so only path is passed on.
    co_return co_await EncryptedFileAssetLoader::ReadAsync(path);
  }
  Log::Info("ダウンロード失敗 " + _folder + path);
  co_return Bytes();
}

}  // namespace Pumice
