#pragma once

namespace Content {

class Catalog;

/// Adds the rows of every *.rows.json.
void AddRowFiles(Catalog& catalog);

/// Adds the files in every download/, builtin/ and bundles/ folder, and what every *.assets.json describes.
void AddAssetFiles(Catalog& catalog);

}  // namespace Content
