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
  // A text that the server serves, and that the device has spoilt since it fetched it, is fetched again, once. One that
  // is missing is fetched by the loader itself, and one that cannot be fetched stays absent, as the network may be.
  const bool isServed = RevisionManager::Instance && RevisionManager::Instance->ServerItems().ContainsKey(path);
  for (bool isRetry = false;; isRetry = true) {
    std::string fault;
    try {
      co_return co_await loader->LoadAsync<NullableString>(path);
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
