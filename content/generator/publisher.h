#pragma once

#include <filesystem>

namespace Content {

class AssetCache;
class Catalog;

struct PublishResult {
  int AssetCount = 0;
  /// How many assets were not in the cache.
  int MadeCount = 0;
  int Revision = 0;
};

/// Makes the assets that the cache lacks, in parallel, and brings an output folder in line with the catalog:
/// download/ and builtin/ link into the cache, and manifest.json gives each download's revision, size and hash.
PublishResult Publish(const Catalog& catalog, const AssetCache& cache, const std::filesystem::path& output,
                      unsigned workerCount);

}  // namespace Content
