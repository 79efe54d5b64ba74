#include "pumice/asset_management/asset_bundle_data.h"

#include "engine/serialization/record_definition.h"

namespace Pumice::AssetManagement {

DEFINE_RECORD(AssetBundleData);

}  // namespace Pumice::AssetManagement
