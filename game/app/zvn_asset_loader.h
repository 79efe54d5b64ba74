#pragma once

#include "engine/serialization/json.h"
#include "engine/serialization/message_pack.h"
#include "game/prelude.h"
#include "pumice/asset_management/asset_loader.h"

namespace Game {

/// Where the game's assets come from.
class ZVNAssetLoader {
 public:
  /// Looks among the downloads, fetching the file if need be, and then among the files that ship with the game.
  static Ref<IAssetLoader> Default();
};

/// The record in a file, or none when there is no such file.
template <class T>
Task<Ref<T>> LoadMessagePackAsync(Ref<IAssetLoader> loader, std::string path) {
  const Bytes bytes = co_await loader->LoadAsync<Bytes>(path);
  if (bytes.IsEmpty()) co_return nullptr;
  co_return MessagePack::Deserialize<Ref<T>>(bytes);
}

/// The same for a JSON file.
template <class T>
Task<Ref<T>> LoadJsonAsync(Ref<IAssetLoader> loader, std::string path) {
  const Bytes bytes = co_await loader->LoadAsync<Bytes>(path);
  if (bytes.IsEmpty()) co_return nullptr;
  co_return JsonSerializer::Deserialize<Ref<T>>(AsText(bytes));
}

}  // namespace Game
