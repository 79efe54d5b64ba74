#pragma once

#include "engine/serialization/record.h"
#include "pumice/prelude.h"

namespace Pumice {

/// What the bundle list says about one bundle.
struct AssetBundleData : RefCounted {
  /// The folder inside a bundle below which `Assets` are named.
  static constexpr char AssetRoot[] = "Assets/AssetBundles/";

  /// With their extensions.
  Array<std::string> Assets;
  /// The file names of the bundles that have to be open first.
  Array<std::string> Dependencies;
  RECORD(AssetBundleData, Assets, Dependencies);
};

/// By the bundle's file name.
using AssetBundleList = Map<std::string, Ref<AssetBundleData>>;

}  // namespace Pumice
