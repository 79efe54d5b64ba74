/*
 * Defines the serialization record for the entries of the bundle list.
 */
#include "pumice/asset_management/asset_bundle_data.h"

#include "engine/serialization/record_definition.h"

namespace Pumice {

DEFINE_RECORD(AssetBundleData);

}  // namespace Pumice
