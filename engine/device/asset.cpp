#include "engine/device/asset.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/async/main_thread.h"
#include "engine/core/strings.h"
#include "engine/device/asset_bundle.h"
#include "engine/render/background_decoding.h"
#include "engine/render/graphics_device.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

const AssetSource* importing = nullptr;

auto& Importers() {
  static std::unordered_map<std::type_index, AssetType::Importer> importers;
  return importers;
}

Ref<RefCounted> ImportText(const AssetSource& source) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::string_view text(reinterpret_cast<const char*>(source.Data.data()), source.Data.size());
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  return New<TextAsset>(std::string(text));
}

Ref<RefCounted> ImportBytes(const AssetSource& source) { return New<BytesAsset>(Bytes::From(source.Data)); }

Ref<RefCounted> ImportTexture(const AssetSource& source) {
  // In a bundle the extension says what an asset is; a loose file is whatever the caller takes it for.
  const std::string name = ToLower(source.Name);
  if (source.Bundle && !name.ends_with(".png") && !name.ends_with(".jpg")) return nullptr;
  // A bundle's pictures are about to be shown, so they go to the card a share a frame as soon as they are unpacked,
  // and not all at once in the frame that first shows them.
  const auto texture = source.Bundle ? DecodeInBackground(source.Data, /*isUploadedOnArrival=*/true)
                                     : Texture::Decode(source.Data);
  texture->Name = source.Name;
  return texture;
}

Ref<Sprite> SpriteOf(const Ref<Texture>& texture) {
  const auto sprite = New<Sprite>(texture);
  sprite->Name = texture->Name;
  return sprite;
}

Ref<RefCounted> ImportSprite(const AssetSource& source) {
  const auto texture = ImportTexture(source).Cast<Texture>();
  return texture ? SpriteOf(texture) : nullptr;
}

Ref<RefCounted> ImportTemplate(const AssetSource& source) {
  if (!source.Name.ends_with(".xml")) return nullptr;
  return Resources::Build(ImportText(source).Cast<TextAsset>()->Text, source.Name);
}

const AssetType::Registration templateFiles(AssetType::Of<GameObject>(), &ImportTemplate);
const AssetType::Registration textFiles(AssetType::Of<TextAsset>(), &ImportText);
const AssetType::Registration byteFiles(AssetType::Of<BytesAsset>(), &ImportBytes);
const AssetType::Registration textureFiles(AssetType::Of<Texture>(), &ImportTexture);
const AssetType::Registration spriteFiles(AssetType::Of<Sprite>(), &ImportSprite);

}  // namespace

AssetType::Registration::Registration(const AssetType& type, Importer importer) { Importers()[*type._type] = importer; }

bool AssetType::IsImportable() const { return Importers().contains(*_type); }

Ref<RefCounted> AssetType::Import(const AssetSource& source) const {
  if (!IsImportable()) return nullptr;
  const Disposable restore([outer = std::exchange(importing, &source)] { importing = outer; });
  return Importers().at(*_type)(source);
}

Task<Ref<RefCounted>> AssetType::ImportAsync(AssetType type, std::string name, Bytes data) {
  const bool isPicture = type == Of<Texture>() || type == Of<Sprite>();
  if (!isPicture) co_return type.Import({.Name = name, .Data = data});
  const Vector2Int size = StatedPictureSize(data);
  // Held by a pointer, so that the pixels are moved out of the task instead of copied.
  const Task<std::unique_ptr<PreparedPicture>> decoding = RunOnWorker([data = std::move(data)] {
    return std::make_unique<PreparedPicture>(PreparedPicture::Decode(std::vector<uint8_t>(data.begin(), data.end())));
  });
  // The card makes room for the picture while it is decoded: making room for a large one takes a while too.
  Ref<Texture> texture;
  if (size.x > 0 && size.y > 0 && std::max(size.x, size.y) <= Bitmap::MaxSide) {
    texture = New<Texture>(size.x, size.y);
    // All of its pixels are still to come.
    texture->Repaint(nullptr);
    GraphicsDevice::Reserve(*texture);
  }
  PreparedPicture picture = std::move(*co_await decoding);
  if (texture && texture->Size() == ToVector2({picture.UpsideDown.Width(), picture.UpsideDown.Height()})) {
    texture->Adopt(std::move(picture));
    // Waiting for its first picture would keep both its pixels and its room on the card.
    GraphicsDevice::Preload(*texture);
  } else {
    texture = New<Texture>(std::move(picture));
  }
  texture->Name = std::move(name);
  if (type == Of<Sprite>()) co_return SpriteOf(texture);
  co_return texture;
}

Ref<RefCounted> AssetType::LoadReferenced(std::string_view path) const {
  return importing && importing->Bundle ? importing->Bundle->LoadReferenced(importing->Name, path, *this) : nullptr;
}

}  // namespace Engine
