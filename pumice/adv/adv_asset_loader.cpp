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

Task<NullableString> ADVAssetLoader::LoadTextAsync(std::string path) {
  const auto loader = Loader();
  if (!loader) co_return NullableString();
  co_return co_await loader->LoadAsync<NullableString>(std::move(path));
}

}  // namespace Pumice::ADV
