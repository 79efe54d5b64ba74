/*
 * Turns each bundle in the catalog into one download, whose bytes are packed from cached assets
 * only when its recipe runs, and lists the same bundles in files.msgpack. It works on the bundles
 * as they stand at the call, so assets added to a bundle later are left out.
 */
#include "content/generator/bundles.h"

#include "content/generator/asset_cache.h"
#include "content/generator/catalog.h"
#include "engine/device/asset_bundle_writer.h"

namespace Content {
namespace {

const std::string BundleFolder = "AssetBundles/Android/";
const std::string AssetRoot = "Assets/AssetBundles/";

}  // namespace

void PackBundles(Catalog& catalog, const AssetCache& cache) {
  Json list = Json::object();
  for (const auto& [name, bundle] : catalog.Bundles()) {
    Inputs inputs;
    inputs.Text(Engine::AssetBundleSignature);
    Json names = Json::array();
    for (const auto& [asset, recipe] : bundle.Assets) {
      // The asset's key stands in for its content, so a changed asset changes the bundle's inputs
      // without being made here.
      inputs.Text(asset).Text(recipe.Key);
      names.push_back(asset);
    }
    list[name] = Json::array({names, bundle.Dependencies});
    // The recipe holds its own copies of the assets and the cache, as it may run after this loop
    // has moved on.
    catalog.Add(BundleFolder + name, inputs, [assets = bundle.Assets, cache] {
      Engine::AssetBundleWriter writer;
      for (const auto& [asset, recipe] : assets) writer.Add(AssetRoot + asset, cache.Read(recipe));
      return writer.Finish();
    });
  }
  catalog.Add(BundleFolder + "files.msgpack", Recipe::Of(Json::to_msgpack(list)));
}

}  // namespace Content
