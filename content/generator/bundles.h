#pragma once

namespace Content {

class AssetCache;
class Catalog;

/// Adds a downloadable file for each of the catalog's bundles, and the list that tells the client what they hold.
void PackBundles(Catalog& catalog, const AssetCache& cache);

}  // namespace Content
