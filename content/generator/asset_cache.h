#pragma once

#include <filesystem>

#include "content/generator/recipe.h"

namespace Content {

/// Made assets, filed under the digest of their inputs. Any number of threads and processes may share one.
class AssetCache {
 public:
  explicit AssetCache(const std::filesystem::path& folder) : _folder(std::filesystem::absolute(folder)) {}

  /// The folder that every checkout of this user shares.
  static std::filesystem::path DefaultFolder();

  std::filesystem::path FileOf(const Recipe& recipe) const;
  bool Has(const Recipe& recipe) const;

  /// Makes the asset unless it is there; waits when someone else is making it.
  void Ensure(const Recipe& recipe) const;

  Bytes Read(const Recipe& recipe) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace Content
