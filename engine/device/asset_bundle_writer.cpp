/*
 * Gathers named blocks in memory and writes them as a signature, a count, and then each name with
 * its block, the order in which the constructor of `AssetBundle` reads them.
 */
#include "engine/device/asset_bundle_writer.h"

#include "engine/core/binary_io.h"
#include "engine/core/errors.h"

namespace Engine {

void AssetBundleWriter::Add(std::string name, std::span<const uint8_t> bytes) {
  if (std::ranges::any_of(_assets, [&](const auto& asset) { return asset.first == name; })) {
    throw ArgumentError("The bundle already has an asset " + name + ".");
  }
  // The bytes are copied, so the caller's buffer need not outlive the call.
  _assets.emplace_back(std::move(name), std::vector(bytes.begin(), bytes.end()));
}

void AssetBundleWriter::Add(std::string name, std::string_view text) {
  Add(std::move(name), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::vector<uint8_t> AssetBundleWriter::Finish() const {
  BinaryWriter file(AssetBundleSignature);
  file.WriteCount(_assets.size());
  for (const auto& [name, bytes] : _assets) {
    file.WriteText(name);
    file.WriteBlock(bytes);
  }
  // Only the local writer is used up; the assets stay, and more can be added before another call.
  return std::move(file).Finish();
}

}  // namespace Engine
