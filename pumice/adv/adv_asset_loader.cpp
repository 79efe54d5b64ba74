#include "pumice/adv/adv_asset_loader.h"

namespace Pumice::ADV {
namespace {

Ref<IAssetLoader>& CurrentLoader() {
  static Ref<IAssetLoader> loader;
  return loader;
}

}  // namespace

void ADVAssetLoader::SetLoader(Ref<IAssetLoader> loader) { CurrentLoader() = std::move(loader); }

Ref<IAssetLoader> ADVAssetLoader::Loader() { return CurrentLoader(); }

Task<String> ADVAssetLoader::LoadTextAsync(std::string path) {
  const auto loader = Loader();
  if (!loader) co_return String();
  co_return co_await loader->LoadAsync<String>(std::move(path));
}

}  // namespace Pumice::ADV
