#include "pumice/adv/adv_asset_loader.h"

#include "pumice/asset_management/revision_manager.h"

namespace Pumice::ADV {
namespace {

Ref<IAssetLoader>& CurrentLoader() {
  static Ref<IAssetLoader> loader;
  return loader;
}

}  // namespace

void ADVAssetLoader::SetLoader(Ref<IAssetLoader> loader) { CurrentLoader() = std::move(loader); }

Ref<IAssetLoader> ADVAssetLoader::Loader() { return CurrentLoader(); }

Task<NullableString> ADVAssetLoader::LoadTextAsync(std::string path) {
  const auto loader = Loader();
  if (!loader) co_return NullableString();
  // A text that the server serves, and that the device has spoilt or lost since it fetched it, is fetched again, once.
  const bool isServed = RevisionManager::Instance && RevisionManager::Instance->ServerItems().ContainsKey(path);
  for (bool isRetry = false;; isRetry = true) {
    std::string fault = "it is missing";
    try {
      NullableString text = co_await loader->LoadAsync<NullableString>(path);
      if (!text.IsAbsent() || !isServed) co_return text;
    } catch (const OperationCanceled&) {
      throw;
    } catch (const Error& error) {
      if (!isServed) throw;
      fault = error.what();
    }
    if (isRetry) throw DamagedDownloadError(path, fault);
    RevisionManager::Instance->Forget(path);
  }
}

}  // namespace Pumice::ADV
