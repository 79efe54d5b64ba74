#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Engine::Skeletal {

/// One picture of an atlas, and the material that draws it.
struct AtlasPage : RefCounted {
  /// The picture's file name, as the atlas text gives it.
  std::string Name;
  int Width = 0;
  int Height = 0;
  Ref<Engine::Material> Material;

  /// The material's texture, or none.
  Ref<Engine::Texture> Texture() const;
};

/// A named area of a page. Positions and sizes are in the page's pixels from its top left; texture coordinates run
/// from the lower left, as the engine's do. Attachments hold regions by reference, so a region that is moved later
/// moves whatever draws it.
struct AtlasRegion : RefCounted {
  Ref<AtlasPage> Page;
  std::string Name;
  int X = 0;
  int Y = 0;
  /// As stored on the page, before any turn.
  int Width = 0;
  int Height = 0;
  float U = 0;
  float V = 0;
  float U2 = 0;
  float V2 = 0;
  /// Where the stored area lies in the picture before its clear border was trimmed, from its lower left.
  float OffsetX = 0;
  float OffsetY = 0;
  int OriginalWidth = 0;
  int OriginalHeight = 0;
  /// The frame of a numbered sequence, or -1.
  int Index = -1;
  /// Stored turned a quarter clockwise.
  bool Rotate = false;
  int Degrees = 0;
  std::array<int, 4> Splits{};
  std::array<int, 4> Pads{};
};

/// Pages and their regions, read from an atlas text:
///
///     (an empty line)
///     figure.png
///     size: 256,128
///     head
///       xy: 0,0
///       size: 64,64
///       rotate: 90
///
/// A page is its file name and then `key: value` lines; each region is its name and then indented ones (`xy`,
/// `size`, `orig`, `offset`, `rotate` as true, false or degrees, `index`, `split`, `pad`). A blank line ends a page.
class Atlas : public RefCounted {
 public:
  /// Finds the material of a page by the page's file name without folders and extension.
  using MaterialFinder = std::function<Ref<Engine::Material>(std::string_view pageName)>;

  Atlas(std::vector<Ref<AtlasPage>> pages, std::vector<Ref<AtlasRegion>> regions)
      : _pages(std::move(pages)), _regions(std::move(regions)) {}

  /// Texture coordinates run from the top, as the text counts; `FlipV` turns them the engine's way. Throws
  /// FormatError.
  static Ref<Atlas> Parse(std::string_view text, const MaterialFinder& findMaterial);

  const std::vector<Ref<AtlasPage>>& Pages() const { return _pages; }
  const std::vector<Ref<AtlasRegion>>& Regions() const { return _regions; }
  /// The first region of that name, or none.
  Ref<AtlasRegion> FindRegion(std::string_view name) const;
  /// For every region, the top and bottom texture coordinates each become 1 minus themselves.
  void FlipV();

 private:
  std::vector<Ref<AtlasPage>> _pages;
  std::vector<Ref<AtlasRegion>> _regions;
};

/// The file name of a path without its folders and its extension.
std::string_view BareFileName(std::string_view path);

/// Sets a region's texture coordinates from its pixel area on its page, counting from the top.
void UpdateUv(AtlasRegion& region);

}  // namespace Engine::Skeletal
