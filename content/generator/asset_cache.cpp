/*
 * Files an asset under its recipe's key and runs the recipe only when that file is absent. Read
 * goes through Ensure, so its bytes come from disk even for an asset made a moment ago.
 */
#include "content/generator/asset_cache.h"

#include <cstdlib>

#include "content/generator/files.h"

namespace Content {

namespace fs = std::filesystem;

fs::path AssetCache::DefaultFolder() {
  // A variable that is set but empty counts as unset here, and HOME is tried next.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
    return fs::path(cache) / "velk_tessolar/content";
  if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache/velk_tessolar/content";
  throw ContentError("neither XDG_CACHE_HOME nor HOME is set");
}

// A key "ab12" lands in ab/ab12.
fs::path AssetCache::FileOf(const Recipe& recipe) const { return _folder / recipe.Key.substr(0, 2) / recipe.Key; }

bool AssetCache::Has(const Recipe& recipe) const { return fs::exists(FileOf(recipe)); }

void AssetCache::Ensure(const Recipe& recipe) const {
  if (Has(recipe)) return;
  const fs::path lockFile = FileOf(recipe).string() + ".lock";
  const FileLock lock(lockFile);
  // Looked up again under the lock, as another holder may have made the file during the wait.
  if (!Has(recipe)) WriteFile(FileOf(recipe), recipe.Make());
  fs::remove(lockFile);
}

Bytes AssetCache::Read(const Recipe& recipe) const {
  Ensure(recipe);
  return ToBytes(ReadText(FileOf(recipe)));
}

}  // namespace Content
