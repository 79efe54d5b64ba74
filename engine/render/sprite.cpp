/*
 * Turns paths and template text into sprites. The first item of a template names the picture,
 * which is looked for among the referenced assets and then among the built-in files, whose sprites
 * are cached and shared. Options after it are applied to a copy. A texture is found the same way,
 * by taking the one that its sprite holds.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/device/asset.h"
#include "engine/device/folders.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

// A referenced asset wins over a built-in file of the same path. The result is never null, as
// `Load` throws when it cannot read the file.
Ref<Sprite> LoadForTemplate(std::string_view path) {
  const auto bundled = AssetType::Of<Sprite>().LoadReferenced(path).Cast<Sprite>();
  return bundled ? bundled : Sprite::Load(path);
}

// The path is checked before it is joined to any folder. A file in the source tree hides the one
// of the same path in the streaming assets.
Ref<Sprite> ReadBuiltIn(const std::string& path) {
  if (!IsSafeRelativePath(path)) throw FormatError("A picture's path must stay inside the game: " + path);
  const std::string inSources = Resources::FilePath(path).string();
  const auto file = ReadFile(FileExists(inSources) ? inSources : Folders::StreamingAssets() + "/" + path);
  const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
  const auto sprite = New<Sprite>(path.ends_with(".svg") ? Texture::FromSvg(text) : Texture::Decode(file));
  sprite->Name = sprite->Texture->Name = path;
  return sprite;
}

void ApplyOption(Sprite& sprite, const std::string& option) {
  const auto sides = Split(option, '=');
  // Anything but exactly one "=" leaves the name empty, which matches no option and so ends in the
  // error below.
  const std::string name = sides.Count() == 2 ? Trim(sides[0]) : "";
  if (name == "border") return ParseField(sides[1], sprite.Border);
  if (name == "pivot") return ParseField(sides[1], sprite.Pivot);
  if (name == "pixelsPerUnit") return ParseField(sides[1], sprite.PixelsPerUnit);
  throw FormatError("A sprite has no option '" + option + "'.");
}

}  // namespace

Sprite::Sprite(Ref<Engine::Texture> texture)
    : Texture(std::move(texture)), Area(Rect::FromMinMax({}, Texture->Size())) {}

Sprite::Sprite(Ref<Engine::Texture> texture, Rect area, Vector2 pivot, Vector4 border)
    : Texture(std::move(texture)), Area(area), Pivot(pivot), Border(border) {}

// Needs no flip, since areas and texture coordinates both start at the lower left. The right half
// of a 64x64 texture, (32, 0) to (64, 64), gives (0.5, 0) to (1, 1).
Rect Sprite::Uv() const { return Rect::FromMinMax(Area.Min() / Texture->Size(), Area.Max() / Texture->Size()); }

Ref<Sprite> Sprite::Load(std::string_view path) {
  // Holds a reference to each sprite until the program ends. When reading throws, the entry stays
  // null, so the next call tries again.
  static std::map<std::string, Ref<Sprite>> loaded;
  Ref<Sprite>& sprite = loaded[std::string(path)];
  if (!sprite) sprite = ReadBuiltIn(std::string(path));
  return sprite;
}

void ParseField(std::string_view text, Ref<Sprite>& value) {
  const auto items = Split(text, ';', true);
  value = items.IsEmpty() || text == "none" ? nullptr : LoadForTemplate(Trim(items.First()));
  if (items.Count() < 2) return;
  // The sprite may be shared with everyone who loaded that path, so options go on a copy. The copy
  // still refers to the same texture.
  value = New<Sprite>(*value);
  for (const std::string& option : items.Skip(1)) ApplyOption(*value, option);
}

void ParseField(std::string_view text, Ref<Texture>& value) {
  value = text == "none" ? nullptr : LoadForTemplate(text)->Texture;
}

}  // namespace Engine
