/*
 * Looks an asset up by its path without extension, first among the templates of Resources and then
 * among the files beside that path. A template can answer with itself or with one of its
 * components. The base class checks the type of whatever is returned.
 */
#include "pumice/asset_management/resources_asset_loader.h"

#include "engine/async/waits.h"
#include "engine/core/files.h"
#include "engine/scene/resources.h"

namespace Pumice {
namespace {

Ref<RefCounted> LoadTemplate(const std::string& path, const AssetType& type) {
  if (!Resources::Exists(path)) return nullptr;
  const Ref<GameObject> original = Resources::Load(path);
  if (type.Matches(original)) return original;
  return original->Components().FirstOrDefault([&](const Ref<Component>& part) { return type.Matches(part); });
}

Ref<RefCounted> LoadFile(const std::string& path, const AssetType& type) {
  if (!IsSafeRelativePath(path)) return nullptr;
  const auto wanted = Resources::FilePath(path);
  // With an error code the iterator of a missing folder is simply empty instead of throwing.
  std::error_code missingFolder;
  for (const auto& entry : std::filesystem::directory_iterator(wanted.parent_path(), missingFolder)) {
    const auto& file = entry.path();
    const bool isCode = file.extension() == ".h" || file.extension() == ".cpp";
    // For the path "ui/icon", "icon.png" is a candidate and "icon.h" is not.
    if (file.stem() != wanted.filename() || isCode || !entry.is_regular_file()) continue;
    // A file that gives no asset of this type is passed over, so files sharing a stem can serve
    // different types.
    if (auto asset = type.Import({.Name = path + file.extension().string(), .Data = ReadFile(file)})) return asset;
  }
  return nullptr;
}

}  // namespace

Task<Ref<RefCounted>> ResourcesAssetLoader::LoadObjectAsync(std::string path, AssetType type) {
  const std::string extension = std::filesystem::path(path).extension();
  if (!extension.empty()) path = Replace(path, extension, "");
  co_await Yield();
  const auto original = LoadTemplate(path, type);
  co_return original ? original : LoadFile(path, type);
}

}  // namespace Pumice
