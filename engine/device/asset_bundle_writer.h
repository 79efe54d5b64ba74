#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Builds an asset-bundle file: a set of named files. The extension of a name says what can be loaded from it: ".xml"
/// an object template, ".png" and ".jpg" a texture or a sprite, and any name a text or bytes.
class AssetBundleWriter {
 public:
  /// `name` is the asset's full name, "Assets/AssetBundles/..." in the game's bundles. Throws when it is taken.
  void Add(std::string name, std::span<const uint8_t> bytes);
  void Add(std::string name, std::string_view text);

  std::vector<uint8_t> Finish() const;

 private:
  std::vector<std::pair<std::string, std::vector<uint8_t>>> _assets;
};

inline constexpr char AssetBundleSignature[] = "VAB1";

}  // namespace Engine
