#pragma once

#include "pumice/asset_management/asset_loader.h"

namespace Pumice {

/// Loads what is built into the program: a template by its path, or another file by its path in the source tree. The
/// extension of the path that is asked for does not count.
class ResourcesAssetLoader final : public ObjectAssetLoader {
 private:
  Task<Ref<RefCounted>> LoadObjectAsync(std::string path, AssetType type) override;
};

}  // namespace Pumice
