#pragma once

#include "engine/serialization/json.h"
#include "engine/serialization/message_pack.h"
#include "game/prelude.h"
#include "pumice/asset_management/asset_loader.h"
#include "pumice/asset_management/revision_manager.h"

namespace Game {

/// Where the game's assets come from.
class ZVNAssetLoader {
 public:
  /// Looks among the downloads, fetching the file if need be, and then among the files that ship with the game.
  static Ref<IAssetLoader> Default();
};

namespace Detail {

/// Reads a file with `decode`. A downloaded one that cannot be read, or that is missing though required, is fetched
/// again, once; then it throws `DamagedDownloadError`.
template <class T, class Decode>
Task<Ref<T>> ReadRepairingAsync(Ref<IAssetLoader> loader, std::string path, bool isRequired, Decode decode) {
  for (bool isRetry = false;; isRetry = true) {
    std::string fault = "it is missing";
    try {
      const Bytes bytes = co_await loader->LoadAsync<Bytes>(path);
      if (!bytes.IsEmpty()) co_return decode(bytes);
      if (!isRequired) co_return nullptr;
    } catch (const OperationCanceled&) {
      throw;
    } catch (const Error& error) {
      fault = error.what();
    }
    if (isRetry || !RevisionManager::Instance) throw DamagedDownloadError(path, fault);
    RevisionManager::Instance->Forget(path);
  }
}

}  // namespace Detail

/// The record in a file, or none when there is no such file.
template <class T>
Task<Ref<T>> LoadMessagePackAsync(Ref<IAssetLoader> loader, std::string path) {
  return Detail::ReadRepairingAsync<T>(std::move(loader), std::move(path), false,
                                       [](const Bytes& bytes) { return MessagePack::Deserialize<Ref<T>>(bytes); });
}

/// The record in a file that must be there.
template <class T>
Task<Ref<T>> LoadRequiredMessagePackAsync(Ref<IAssetLoader> loader, std::string path) {
  return Detail::ReadRepairingAsync<T>(std::move(loader), std::move(path), true,
                                       [](const Bytes& bytes) { return MessagePack::Deserialize<Ref<T>>(bytes); });
}

/// The same for a JSON file.
template <class T>
Task<Ref<T>> LoadJsonAsync(Ref<IAssetLoader> loader, std::string path) {
  return Detail::ReadRepairingAsync<T>(std::move(loader), std::move(path), false, [](const Bytes& bytes) {
    return JsonSerializer::Deserialize<Ref<T>>(AsText(bytes));
  });
}

}  // namespace Game
