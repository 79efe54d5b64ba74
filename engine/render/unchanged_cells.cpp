#include "engine/render/unchanged_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/render/graphics_device.h"
#include "engine/render/hidden_areas.h"
#include "engine/render/mask.h"
#include "engine/render/prepared_picture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Mixes a value into a hash, in an order that counts.
uint64_t Mix(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9E3779B97F4A7C15 + (hash << 6) + (hash >> 2);
  return hash * 0xFF51AFD7ED558CCD;
}

uint64_t MixBytes(uint64_t hash, const void* bytes, size_t size) {
  const auto* at = static_cast<const uint8_t*>(bytes);
  for (; size >= 8; size -= 8, at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, at, 8);
    hash = Mix(hash, word);
  }
  uint64_t rest = 0;
  std::memcpy(&rest, at, size);
  return Mix(hash, rest ^ size);
}

uint64_t MixTexture(uint64_t hash, const Texture* texture, bool& isKeepable) {
  if (!texture) return Mix(hash, 1);
  const std::optional<int> content = texture->SentContent();
  // A target may be drawn into by more than cameras, without a new content.
  isKeepable &= content.has_value() && !dynamic_cast<const RenderTexture*>(texture);
  hash = Mix(hash, reinterpret_cast<uintptr_t>(texture));
  return Mix(hash, static_cast<uint64_t>(content.value_or(0)) * 2 + texture->Repeats());
}

uint64_t MixText(uint64_t hash, const std::string& text) { return MixBytes(hash, text.data(), text.size()); }

/// Whether pixels drawn in one cell may depend on nothing outside it, but for the shade that hides all below it.
bool IsKeepable(std::span<const BatchedPass> layers, Vector2Int size,
                const std::optional<UnchangedCells::Shade>& shade) {
  for (int index = 0; index < static_cast<int>(layers.size()); ++index) {
    const BatchedPass& layer = layers[index];
    if (layer.HasPostEffect() || layer.Source->TargetSize() != ToVector2(size)) return false;
    for (int number = 0; number < static_cast<int>(layer.Batches.size()); ++number) {
      if (layer.Batches[number].ReadsBackdrop() && (!shade || shade->Layer != index || shade->Batch != number))
        return false;
    }
  }
  return true;
}

/// A shader's material, for one that draws the same from the same triangles and textures.
uint64_t MixMaterial(uint64_t hash, const Material& material, bool& isKeepable) {
  hash = Mix(hash, reinterpret_cast<uintptr_t>(material.GetShader()));
  hash = MixBytes(hash, &material.Color, sizeof material.Color);
  hash = Mix(hash, static_cast<uint64_t>(material.Blend));
  hash = MixTexture(hash, material.MainTexture.Get(), isKeepable);
  for (const Material::Property& property : material.Properties()) {
    hash = MixText(hash, property.Name);
    hash = MixBytes(hash, &property.Value, sizeof property.Value);
    if (property.Texture) hash = MixTexture(hash, property.Texture.Get(), isKeepable);
  }
  for (const std::string& keyword : material.Keywords()) hash = MixText(hash, keyword);
  return hash;
}

/// Everything that decides how a batch draws, but its triangles; none when that depends on more. What a shade reads
/// from below it is in `backdrop`.
std::optional<uint64_t> StateOf(const Batch& batch, const Matrix4& viewProjection,
                                std::optional<uint64_t> backdrop = std::nullopt) {
  const Shader* shader = batch.Material ? batch.Material->GetShader() : nullptr;
  if (batch.Material && !(shader && (shader->KeepsItsLook() || backdrop))) return std::nullopt;
  bool isKeepable = true;
  uint64_t hash = MixBytes(backdrop.value_or(0), &viewProjection, sizeof viewProjection);
  if (batch.Material) hash = MixMaterial(hash, *batch.Material, isKeepable);
  hash = Mix(hash, batch.Features | batch.Multiplies << 8 | batch.Shrinks << 9 | batch.FillsTarget << 10 |
                       batch.CoversTarget << 11);
  hash = MixBytes(hash, &batch.Scissor, sizeof batch.Scissor);
  for (int slot = 0; slot < batch.TextureCount; ++slot) hash = MixTexture(hash, batch.Textures[slot], isKeepable);
  if (const MaskShape* mask = batch.Mask) {
    hash = MixBytes(hash, &mask->FromWorld, sizeof mask->FromWorld);
    const float shape[] = {mask->HalfSize.x, mask->HalfSize.y, mask->Radii.x,  mask->Radii.y,
                           mask->Radii.z,    mask->Radii.w,    mask->Softness, mask->Uv.x,
                           mask->Uv.y,       mask->Uv.width,   mask->Uv.height};
    hash = MixBytes(hash, shape, sizeof shape);
    hash = MixTexture(hash, mask->Texture, isKeepable);
  }
  return isKeepable ? std::optional(hash) : std::nullopt;
}

/// Whether a triangle, whose corners are given in pixels, may touch a pixel of the area, or of a margin around it for
/// the rounding. A triangle of no area may still touch those along its line.
bool MayTouch(const std::array<Vector2, 3>& corners, RectInt area, float margin) {
  const float twiceArea = Cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (std::abs(twiceArea) < 1) return true;
  const float side = twiceArea > 0 ? 1.0f : -1.0f;
  const Vector2 low{static_cast<float>(area.x) - margin, static_cast<float>(area.y) - margin};
  const Vector2 high{static_cast<float>(area.x + area.width) + margin, static_cast<float>(area.y + area.height) + margin};
  const std::array<Vector2, 4> box{low, Vector2{high.x, low.y}, high, Vector2{low.x, high.y}};
  for (int edge = 0; edge < 3; ++edge) {
    const Vector2 from = corners[edge];
    const Vector2 along = corners[(edge + 1) % 3] - from;
    // The area lies wholly outside the triangle's edge.
    if (std::ranges::all_of(box, [&](Vector2 point) { return side * Cross(along, point - from) < 0; })) return false;
  }
  return true;
}

/// Where in a triangle of a picture its texels are clear, so that a cell where it shows none of the others is left
/// alone by it: the far end of a spotlight's beam, say, fades to nothing across a wide quad.
class ClearTexels {
 public:
  /// None unless the triangle shows one picture, read at full size, whose clear texels are known, without a
  /// perspective.
  static std::optional<ClearTexels> Of(const Batch& batch, const Batcher& batcher, uint32_t first) {
    if (batch.Material || batch.Multiplies || (batch.Shrinks && !batch.FillsTarget)) return std::nullopt;
    ClearTexels found;
    int number = 0;
    for (uint32_t corner = 0; corner < 3; ++corner) {
      const BatchVertex& vertex = batcher.Vertices()[batcher.Indices()[first + corner]];
      if (vertex.Shading != Shading::Picture || vertex.TextureNumber == 0 ||
          (number && number != vertex.TextureNumber))
        return std::nullopt;
      number = vertex.TextureNumber;
      const Vector3 point = vertex.Vertex.Position;
      const Vector4 clip = batcher.ViewProjection() * Vector4{point.x, point.y, point.z, 1};
      if (std::abs(clip.w - 1) > 1e-4f) return std::nullopt;
      found._pixels[corner] = (Vector2{clip.x, clip.y} + Vector2::One) * batcher.TargetSize() / 2;
      found._uvs[corner] = vertex.Vertex.Uv;
    }
    const Texture* texture = batch.Textures[number - 1];
    if (!texture || !texture->Visible() || texture->Repeats()) return std::nullopt;
    found._visible = texture->Visible();
    found._cellUv = Vector2::One * static_cast<float>(VisibleCells::Side) / texture->Size();
    found._columns = (texture->Width() + VisibleCells::Side - 1) / VisibleCells::Side;
    found._determinant = Cross(found._pixels[1] - found._pixels[0], found._pixels[2] - found._pixels[0]);
    if (std::abs(found._determinant) < 1) return std::nullopt;
    return found;
  }

  /// Whether every texel that the triangle may read for a pixel of the area, or of a margin around it, is clear.
  bool AreAllClear(RectInt area, float margin) const {
    Vector2 low = Min(Min(_uvs[0], _uvs[1]), _uvs[2]);
    Vector2 high = Max(Max(_uvs[0], _uvs[1]), _uvs[2]);
    Vector2 areaLow{1e9f, 1e9f};
    Vector2 areaHigh{-1e9f, -1e9f};
    const float x0 = static_cast<float>(area.x) - margin;
    const float y0 = static_cast<float>(area.y) - margin;
    const float x1 = static_cast<float>(area.x + area.width) + margin;
    const float y1 = static_cast<float>(area.y + area.height) + margin;
    for (const Vector2 point : {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}}) {
      const Vector2 uv = UvAt(point);
      areaLow = Min(areaLow, uv);
      areaHigh = Max(areaHigh, uv);
    }
    low = Max(low, areaLow);
    high = Min(high, areaHigh);
    if (low.x > high.x || low.y > high.y) return true;
    const std::vector<std::pair<int, int>>& rows = _visible->Rows;
    const int lastRow = static_cast<int>(rows.size()) - 1;
    const int firstColumn = std::clamp(FloorToInt(low.x / _cellUv.x), 0, _columns - 1);
    const int lastColumn = std::clamp(FloorToInt(high.x / _cellUv.x), 0, _columns - 1);
    for (int row = std::clamp(FloorToInt(low.y / _cellUv.y), 0, lastRow);
         row <= std::clamp(FloorToInt(high.y / _cellUv.y), 0, lastRow); ++row) {
      const auto [showsFrom, showsTo] = rows[static_cast<size_t>(row)];
      if (showsFrom < showsTo && showsFrom <= lastColumn && showsTo > firstColumn) return false;
    }
    return true;
  }

 private:
  /// The texture coordinates that the triangle's plane takes to a pixel.
  Vector2 UvAt(Vector2 pixel) const {
    const Vector2 offset = pixel - _pixels[0];
    const float a = Cross(offset, _pixels[2] - _pixels[0]) / _determinant;
    const float b = Cross(_pixels[1] - _pixels[0], offset) / _determinant;
    return _uvs[0] + (_uvs[1] - _uvs[0]) * a + (_uvs[2] - _uvs[0]) * b;
  }

  std::array<Vector2, 3> _pixels{};
  std::array<Vector2, 3> _uvs{};
  float _determinant = 0;
  const VisibleCells* _visible = nullptr;
  Vector2 _cellUv;
  int _columns = 0;
};

/// Areas of cells this near, by the cells that the box around two of them holds besides theirs, are joined: the cells
/// between them cost less to copy and show than a part more costs to draw.
constexpr int64_t NearCells = 6;
/// Beyond this many areas they are taken as one box, rather than joined two by two, whose cost grows as the cube of
/// their number.
constexpr size_t MostAreasJoined = 32;

int64_t PixelsOf(RectInt area) { return int64_t{area.width} * area.height; }

}  // namespace

std::vector<RectInt> UnchangedCells::Clusters(std::vector<RectInt> areas) {
  if (areas.size() > MostAreasJoined) {
    for (size_t index = 1; index < areas.size(); ++index) areas[0] = HiddenAreas::Union(areas[0], areas[index]);
    areas.resize(1);
  }
  constexpr int64_t Near = NearCells * Side * Side;
  while (areas.size() > 1) {
    // The two whose box holds the fewest pixels besides theirs.
    size_t first = 0;
    size_t second = 1;
    int64_t leastWaste = -1;
    for (size_t a = 0; a < areas.size(); ++a) {
      for (size_t b = a + 1; b < areas.size(); ++b) {
        const int64_t waste =
            PixelsOf(HiddenAreas::Union(areas[a], areas[b])) - PixelsOf(areas[a]) - PixelsOf(areas[b]);
        if (leastWaste < 0 || waste < leastWaste) {
          leastWaste = waste;
          first = a;
          second = b;
        }
      }
    }
    const int64_t joined = PixelsOf(areas[first]) + PixelsOf(areas[second]);
    if (areas.size() <= MostParts && leastWaste > std::max(Near, joined / 2)) break;
    RectInt box = HiddenAreas::Union(areas[first], areas[second]);
    areas.erase(areas.begin() + static_cast<ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<ptrdiff_t>(first));
    // So the parts stay apart, and no pixel is drawn twice: a box takes in every area that it reaches.
    for (auto reached = areas.begin(); reached != areas.end();) {
      if (HiddenAreas::Area(HiddenAreas::Overlap(box, *reached)) == 0) {
        ++reached;
        continue;
      }
      box = HiddenAreas::Union(box, *reached);
      areas.erase(reached);
      reached = areas.begin();
    }
    areas.push_back(box);
  }
  return areas;
}

void UnchangedCells::Ready(Vector2Int size) {
  if (!GraphicsDevice::Get().KeepsTargetsForTheTurn()) {
    _turned = nullptr;
    _turnedCells = {};
  }
  if (_pixels && _pixels->Size() == ToVector2(size)) return;
  _shown.clear();
  // The looks of the cells go with the pixels that show them: a screen that takes another shape and comes back, with
  // no frame planned between, finds new pixels that show none of them.
  Cells cells{_size, std::move(_kept), std::move(_last)};
  if (_turned && _turned->Size() == ToVector2(size)) {
    std::swap(_pixels, _turned);
    std::swap(cells, _turnedCells);
  } else {
    _turned = std::exchange(_pixels, New<RenderTexture>(size.x, size.y));
    _turnedCells = std::exchange(cells, {});
  }
  _size = cells.Size;
  _columns = (_size.x + Side - 1) / Side;
  _kept = std::move(cells.Kept);
  _last = std::move(cells.Last);
}

void UnchangedCells::ReadyForTheTurn(Vector2Int turnedSize) {
  const Vector2 size = ToVector2(turnedSize);
  if ((_pixels && _pixels->Size() == size) || (_turned && _turned->Size() == size)) return;
  _turned = New<RenderTexture>(turnedSize.x, turnedSize.y);
  _turnedCells = {};
  GraphicsDevice::Reserve(*_turned);
}

uint64_t UnchangedCells::BackdropLook(Vector2Int backdropSize, const Material& shade) {
  // The keywords choose how finely it blurs; the rest of the material is the shade's own drawing.
  uint64_t look = MixBytes(3, &backdropSize, sizeof backdropSize);
  look = Mix(look, shade.GetShader()->ReadsSharpBackdrop());
  for (const std::string& keyword : shade.Keywords()) look = MixText(look, keyword);
  return look;
}

void UnchangedCells::Plan(std::span<BatchedPass> layers, Vector2Int size, const std::optional<Shade>& shade,
                          const std::optional<Shown>& target) {
  _reused.clear();
  _copied.clear();
  _drawn.clear();
  _shade.reset();
  _backdrop.reset();
  _within.clear();
  _leavesAsShown = false;
  // What the target shows is known again only once a frame has planned all of its cells.
  std::vector<uint64_t> shown;
  if (target) {
    shown = std::exchange(_shown, {});
    if (target->Target != _shownTarget) shown.clear();
    _shownTarget = target->Target;
  }
  // What the kept pixels show stays as their looks say, through frames that keep none.
  if (!GraphicsDevice::Get().ReusesUnchangedCells()) return;
  Ready(size);
  if (!IsKeepable(layers, size, shade)) return;
  if (size != _size || _kept.empty()) {
    _size = size;
    _columns = (size.x + Side - 1) / Side;
    _kept.assign(static_cast<size_t>(_columns) * ((size.y + Side - 1) / Side), Unkeepable);
    _last = _kept;
    shown.clear();
  }
  if (shade) ReadBelow(layers, *shade);

  // A cell is kept once it has looked the same for two frames, so that what moves costs no copying.
  const std::vector<uint64_t> looks = Looks(layers);
  _leavesAsShown = target && target->IsShown && shown == looks && std::ranges::find(looks, Unkeepable) == looks.end();
  // A frame left as shown keeps from the target only what it still holds.
  const bool keepsNone = _leavesAsShown && !target->HoldsLast;
  std::vector<bool> isReused(looks.size());
  std::vector<bool> isKept(looks.size());
  for (size_t cell = 0; cell < looks.size(); ++cell) {
    isReused[cell] = looks[cell] != Unkeepable && looks[cell] == _kept[cell];
    isKept[cell] = looks[cell] != Unkeepable && !isReused[cell] && looks[cell] == _last[cell] && !keepsNone;
    if (isKept[cell]) _kept[cell] = looks[cell];
    _last[cell] = looks[cell];
  }
  if (target) _shown = looks;
  if (_leavesAsShown) {
    _reused = {{0, 0, size.x, size.y}};
    _drawn = Areas(isKept);
    return;
  }
  // Beyond the boxes around the clusters of cells that the target shows otherwise, it is left as it is: neither drawn
  // nor copied.
  std::vector<bool> isLeft(looks.size());
  if (target && target->HoldsLast && shown.size() == looks.size()) {
    std::vector<bool> differs(looks.size());
    for (size_t cell = 0; cell < looks.size(); ++cell)
      differs[cell] = looks[cell] == Unkeepable || looks[cell] != shown[cell];
    _within = Clusters(Areas(differs));
    if (_within.empty()) _within = {RectInt{}};
    isLeft.assign(looks.size(), true);
    for (const RectInt part : _within) {
      for (int row = part.y / Side; row * Side < part.y + part.height; ++row) {
        for (int column = part.x / Side; column * Side < part.x + part.width; ++column)
          isLeft[static_cast<size_t>(row * _columns + column)] = false;
      }
    }
  }
  std::vector<bool> isCopied(looks.size());
  std::vector<bool> isAnew(looks.size());
  for (size_t cell = 0; cell < looks.size(); ++cell) {
    isCopied[cell] = isReused[cell] && !isLeft[cell];
    isAnew[cell] = !isReused[cell] && !isLeft[cell];
  }
  _copied = Areas(isCopied);
  _drawn = Areas(isKept);
  if (std::ranges::find(isAnew, false) == isAnew.end()) return;
  isAnew.flip();
  _reused = Areas(isAnew);
  isAnew.flip();
  const std::vector<RectInt> anew = Areas(isAnew);
  // What lies below a shade is drawn whole into its backdrop, which reads it all. Batches of the layers' own beyond
  // those given are drawn whole as well.
  for (int index = _shade ? _shade->Layer : 0; index < static_cast<int>(layers.size()); ++index) {
    const BatchedPass& layer = layers[index];
    const bool isShades = _shade && index == _shade->Layer;
    const size_t start = static_cast<size_t>(layer.Batches.data() - layer.Source->Batches().data());
    const size_t first = start + (isShades ? static_cast<size_t>(_shade->Batch) : 0);
    layer.Source->LeaveToOthers(_reused, first, start + layer.Batches.size(), anew);
  }
}

void UnchangedCells::ReadBelow(std::span<const BatchedPass> layers, const Shade& shade) {
  std::vector<BatchedPass> below(layers.begin(), layers.begin() + shade.Layer + 1);
  below.back().Batches = below.back().Batches.first(static_cast<size_t>(shade.Batch));
  const std::vector<uint64_t> looks = Looks(below);
  if (std::ranges::find(looks, Unkeepable) == looks.end()) {
    _backdrop = std::accumulate(looks.begin(), looks.end(), shade.Backdrop, Mix);
  }

  // Each of the shade's pixels reads what lies below it within the reach.
  _shade = shade;
  _shadeLooks.assign(looks.size(), _backdrop.value_or(Unkeepable));
  if (!shade.Reach) return;
  const Vector2Int reach = *shade.Reach;
  const int rows = static_cast<int>(looks.size()) / _columns;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < _columns; ++column) {
      const RectInt area = CellArea(column, row);
      const int firstColumn = std::max(0, (area.x - reach.x) / Side);
      const int lastColumn = std::min(_columns - 1, (area.x + area.width - 1 + reach.x) / Side);
      const int firstRow = std::max(0, (area.y - reach.y) / Side);
      const int lastRow = std::min(rows - 1, (area.y + area.height - 1 + reach.y) / Side);
      uint64_t look = shade.Backdrop;
      for (int near = firstRow; near <= lastRow && look != Unkeepable; ++near) {
        for (int beside = firstColumn; beside <= lastColumn; ++beside) {
          const uint64_t read = looks[static_cast<size_t>(near * _columns + beside)];
          if (read == Unkeepable) {
            look = Unkeepable;
            break;
          }
          look = Mix(look, read);
        }
      }
      _shadeLooks[static_cast<size_t>(row * _columns + column)] = look;
    }
  }
}

int UnchangedCells::ReusedPixels() const {
  return std::accumulate(_reused.begin(), _reused.end(), 0,
                         [](int sum, RectInt area) { return sum + area.width * area.height; });
}

void UnchangedCells::Finish(RenderTexture* target) {
  GraphicsDevice& device = GraphicsDevice::Get();
  for (const RectInt area : _copied) device.CopyArea(_pixels.Get(), target, area);
  for (const RectInt area : _drawn) device.CopyArea(target, _pixels.Get(), area);
}

std::vector<std::pair<int, int>> UnchangedCells::Bases(std::span<const BatchedPass> layers) const {
  std::vector<std::pair<int, int>> bases(_kept.size(), {0, -1});
  const auto cover = [&](std::pair<int, int> base, RectInt pixels) {
    const int firstColumn = (pixels.x + Side - 1) / Side;
    const int firstRow = (pixels.y + Side - 1) / Side;
    for (int row = firstRow; row * Side < pixels.y + pixels.height; ++row) {
      for (int column = firstColumn; column * Side < pixels.x + pixels.width; ++column) {
        const RectInt cell = CellArea(column, row);
        if (cell.x + cell.width > pixels.x + pixels.width || cell.y + cell.height > pixels.y + pixels.height) continue;
        auto& known = bases[static_cast<size_t>(row * _columns + column)];
        known = std::max(known, base);
      }
    }
  };
  for (int index = 0; index < static_cast<int>(layers.size()); ++index) {
    const BatchedPass& layer = layers[index];
    if (layer.Clears()) cover({index, -1}, {0, 0, _size.x, _size.y});
    for (const OpaqueArea& area : layer.Source->OpaqueAreas()) {
      // Those of batches left out of the layers hide nothing in them.
      if (area.Batch < layer.Batches.size()) cover({index, static_cast<int>(area.Batch)}, area.Pixels);
    }
    for (int batch = 0; batch < static_cast<int>(layer.Batches.size()); ++batch) {
      const Batch& drawn = layer.Batches[batch];
      const Texture* picture = drawn.Textures[0];
      const bool isShade = _shade && _shade->Layer == index && _shade->Batch == batch;
      if (isShade || (drawn.CoversTarget && !drawn.Material && (!picture || picture->IsKnownOpaque())))
        cover({index, batch}, {0, 0, _size.x, _size.y});
    }
  }
  return bases;
}

std::vector<uint64_t> UnchangedCells::Looks(std::span<const BatchedPass> layers) const {
  const std::vector<std::pair<int, int>> bases = Bases(layers);
  std::vector<uint64_t> looks(bases.size(), 1);
  for (size_t cell = 0; cell < bases.size(); ++cell) {
    if (bases[cell].second < 0 && layers[bases[cell].first].Clears()) {
      const Color background = layers[bases[cell].first].Pass->Camera->Background();
      looks[cell] = MixBytes(1, &background, sizeof background);
    }
  }
  const Vector2 size = ToVector2(_size);
  for (int index = 0; index < static_cast<int>(layers.size()); ++index) {
    const BatchedPass& layer = layers[index];
    const Batcher& batcher = *layer.Source;
    const Matrix4& viewProjection = batcher.ViewProjection();
    for (int number = 0; number < static_cast<int>(layer.Batches.size()); ++number) {
      const Batch& batch = layer.Batches[number];
      const bool isShade = _shade && _shade->Layer == index && _shade->Batch == number;
      const std::optional<uint64_t> state = StateOf(batch, viewProjection, isShade ? std::optional(0) : std::nullopt);
      const RectInt scissor = batch.Scissor;
      for (uint32_t first = batch.FirstIndex; first + 2 < batch.FirstIndex + batch.IndexCount; first += 3) {
        // The pixels that the triangle may touch, and one more for the rounding.
        Vector2 low{1e9f, 1e9f};
        Vector2 high{-1e9f, -1e9f};
        std::array<Vector2, 3> pixels{};
        bool isInFront = true;
        uint64_t triangle = state.value_or(0);
        for (uint32_t corner = 0; corner < 3; ++corner) {
          const BatchVertex& vertex = batcher.Vertices()[batcher.Indices()[first + corner]];
          const Vector3 point = vertex.Vertex.Position;
          const Vector4 clip = viewProjection * Vector4{point.x, point.y, point.z, 1};
          if (clip.w > 0) {
            const Vector2 pixel = (Vector2{clip.x, clip.y} / clip.w + Vector2::One) * size / 2;
            low = Min(low, pixel);
            high = Max(high, pixel);
            pixels[corner] = pixel;
          } else {
            isInFront = false;
            low = -Vector2::One * 1e9f;
            high = Vector2::One * 1e9f;
          }
          if (state) {
            triangle = MixBytes(triangle, &vertex.Vertex, sizeof vertex.Vertex);
            triangle =
                Mix(triangle, static_cast<uint64_t>(vertex.Shading) | vertex.TextureNumber << 8 | vertex.Covers << 16);
          }
        }
        const std::optional<ClearTexels> clear = isInFront ? ClearTexels::Of(batch, batcher, first) : std::nullopt;
        const int left = std::max(scissor.x, static_cast<int>(std::floor(std::max(low.x, -1e8f))) - 1);
        const int bottom = std::max(scissor.y, static_cast<int>(std::floor(std::max(low.y, -1e8f))) - 1);
        const int right = std::min(scissor.x + scissor.width, static_cast<int>(std::ceil(std::min(high.x, 1e8f))) + 1);
        const int top = std::min(scissor.y + scissor.height, static_cast<int>(std::ceil(std::min(high.y, 1e8f))) + 1);
        for (int row = std::max(bottom, 0) / Side; row * Side < std::min(top, _size.y); ++row) {
          for (int column = std::max(left, 0) / Side; column * Side < std::min(right, _size.x); ++column) {
            const auto cell = static_cast<size_t>(row * _columns + column);
            if (std::pair(index, number) < bases[cell] || looks[cell] == Unkeepable) continue;
            // A slanted triangle touches far fewer cells than its box, as a picture turned a little does.
            if (isInFront && !MayTouch(pixels, CellArea(column, row), 1)) continue;
            if (clear && clear->AreAllClear(CellArea(column, row), 1)) continue;
            if (!state || (isShade && _shadeLooks[cell] == Unkeepable)) {
              looks[cell] = Unkeepable;
            } else {
              // The shade's pixels also show what they read.
              looks[cell] = Mix(isShade ? Mix(looks[cell], _shadeLooks[cell]) : looks[cell], triangle);
            }
          }
        }
      }
    }
  }
  MixHiders(layers, looks);
  return looks;
}

void UnchangedCells::MixHiders(std::span<const BatchedPass> layers, std::vector<uint64_t>& looks) const {
  if (!GraphicsDevice::Get().LeavesOutHidden()) return;
  for (const BatchedPass& layer : layers) {
    // Batches of the layer's own beyond those given, such as what lies over a veil, keep those given out of their
    // opaque areas, down to one that reads what lies below it: where they lie decides what those given draw.
    const std::vector<Batch>& all = layer.Source->Batches();
    const auto end = static_cast<size_t>(layer.Batches.data() - all.data()) + layer.Batches.size();
    size_t last = end;
    while (last < all.size() && !all[last].ReadsBackdrop()) ++last;
    for (const OpaqueArea& area : layer.Source->OpaqueAreas()) {
      if (area.Batch < end || area.Batch > last) continue;
      const RectInt pixels = area.Pixels;
      const int right = std::min(pixels.x + pixels.width, _size.x);
      const int top = std::min(pixels.y + pixels.height, _size.y);
      for (int row = std::max(pixels.y, 0) / Side; row * Side < top; ++row) {
        for (int column = std::max(pixels.x, 0) / Side; column * Side < right; ++column) {
          uint64_t& look = looks[static_cast<size_t>(row * _columns + column)];
          if (look != Unkeepable) look = MixBytes(look, &pixels, sizeof pixels);
        }
      }
    }
  }
}

RectInt UnchangedCells::CellArea(int column, int row) const {
  const int x = column * Side;
  const int y = row * Side;
  return {x, y, std::min(Side, _size.x - x), std::min(Side, _size.y - y)};
}

std::vector<RectInt> UnchangedCells::Areas(const std::vector<bool>& marked) const {
  std::vector<RectInt> areas;
  std::vector<RectInt> open;
  const int rows = static_cast<int>(marked.size()) / _columns;
  for (int row = 0; row < rows; ++row) {
    std::vector<RectInt> next;
    for (int column = 0; column < _columns;) {
      if (!marked[static_cast<size_t>(row * _columns + column)]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < _columns && marked[static_cast<size_t>(row * _columns + column)]) ++column;
      const RectInt start = CellArea(first, row);
      RectInt run{start.x, start.y, CellArea(column - 1, row).x + CellArea(column - 1, row).width - start.x,
                  start.height};
      const auto above =
          std::ranges::find_if(open, [&](RectInt area) { return area.x == run.x && area.width == run.width; });
      if (above != open.end()) {
        run = {run.x, above->y, run.width, above->height + run.height};
        open.erase(above);
      }
      next.push_back(run);
    }
    areas.insert(areas.end(), open.begin(), open.end());
    open = std::move(next);
  }
  areas.insert(areas.end(), open.begin(), open.end());
  return areas;
}

}  // namespace Engine
