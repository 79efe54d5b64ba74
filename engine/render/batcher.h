#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// A mask that the shader applies: a rounded box, optionally times a texture's alpha.
struct MaskShape {
  /// From world space to the offset from the box's centre.
  Matrix4 FromWorld;
  Vector2 HalfSize;
  Vector4 Radii;
  float Softness = 0;
  Engine::Texture* Texture = nullptr;
  Rect Uv = WholeUv;
};

/// Everything besides the mesh that decides how it appears.
struct DrawState {
  Matrix4 ToWorld;
  Color Tint = Color::White;
  const Engine::Material* Material = nullptr;
  BlendMode Blend = BlendMode::Normal;
  /// Pixels of the target outside this are left alone.
  Rect Scissor{0, 0, 1e6f, 1e6f};
  const MaskShape* Mask = nullptr;
};

/// A vertex as the graphics card gets it, in world space.
struct BatchVertex {
  Engine::Vertex Vertex;
  Engine::Shading Shading;
  /// 0 for no texture, else one more than the slot.
  uint8_t TextureNumber;
  /// 0 for additive blending, which lets it share a batch with normal blending.
  uint8_t Covers;
};

/// One draw call.
struct Batch {
  /// What the shader must be able to do. The software rasteriser pays for each of these on every pixel.
  enum Feature : uint8_t { Shapes = 1, Glyphs = 2, OneTexture = 4, ManyTextures = 8, Masked = 16 };
  static constexpr int TextureSlots = 8;

  uint32_t FirstIndex = 0;
  uint32_t IndexCount = 0;
  uint8_t Features = 0;
  /// It holds something so large that it must not take on features for the sake of others.
  bool IsLarge = false;
  /// What its meshes cover of the target, in pixels, each of which pays for every feature of its shader.
  float Pixels = 0;
  /// It covers so much that its picture cannot be much shrunken, and choosing mipmaps would be wasted.
  bool FillsTarget = false;
  /// Some picture in it may be shrunk enough for a smaller copy to be sampled. Without, choosing one would be wasted.
  bool Shrinks = false;
  /// It is one quad of opaque colours over all of the target, so that only its texture or shader lets anything through.
  bool CoversTarget = false;
  bool Multiplies = false;
  int TextureCount = 0;
  std::array<Texture*, TextureSlots> Textures{};
  /// Only a material with a shader.
  const Engine::Material* Material = nullptr;
  RectInt Scissor;
  /// The pixels within the scissor that its triangles may touch.
  RectInt Reach;
  const MaskShape* Mask = nullptr;
  /// When later batches hide some of the scissor with opaque pixels, or some of it is left to plain quads, the parts
  /// of it that the batch draws. None when they take all of it.
  static constexpr int MostParts = 16;
  /// Where the texels of its one picture may show, when that is less than its reach: elsewhere it would blend in
  /// nothing, and is not drawn.
  int ShowingCount = 0;
  std::array<RectInt, MostParts> Showing{};
  bool IsPartlyHidden = false;
  int PartCount = 0;
  std::array<RectInt, MostParts> Parts{};
  /// A quad of one colour, drawn over pixels where the batch would paint nothing but that colour, with the plain
  /// program: the shapes' and glyphs' would come to the same colour at a higher price.
  struct PlainQuad {
    uint32_t FirstIndex = 0;
    RectInt Pixels;
    /// It lets nothing through, so it needs no blending.
    bool IsOpaque = false;
  };
  static constexpr int MostPlainQuads = 16;
  int PlainQuadCount = 0;
  std::array<PlainQuad, MostPlainQuads> PlainQuads{};
  /// Parts of its pixels where its mask lets everything through, which are drawn without the mask: there the
  /// shader's mask would multiply each colour by exactly one. They are left out of the parts.
  int UnmaskedPartCount = 0;
  std::array<RectInt, MostParts> UnmaskedParts{};

  bool ReadsBackdrop() const;
};

/// Pixels of the target that a batch paints opaque whatever lay there, so that nothing drawn there before it is seen.
struct OpaqueArea {
  size_t Batch = 0;
  RectInt Pixels;
};

/// What suits the drawing unit that carries the batches out.
struct BatchRules {
  /// How many textures one batch may hold.
  int TextureSlots = Batch::TextureSlots;
  /// Whether letters keep out of the batches of other meshes. A software rasteriser runs every feature of a batch's
  /// shader on each of its pixels, so that letters among boxes pay for the boxes' arithmetic and boxes for the
  /// letters' texture. A graphics card takes only the branch of each triangle, and prefers fewer draw calls.
  bool KeepsGlyphsApart = false;
  /// How many pixels may pay for features that they do not need, when a batch and what joins it differ in them. A
  /// software rasteriser pays for every feature on every pixel of a batch but starts a draw call almost for free.
  float MostBurdenedPixels = std::numeric_limits<float>::infinity();
};

/// Merges meshes into few draw calls without changing their order. It borrows the textures, materials and masks
/// that it is given until the next Begin, and never touches the graphics card.
class Batcher {
 public:
  void Begin(const Matrix4& viewProjection, Vector2Int targetSize, BatchRules rules = {});
  /// `bounds` are the mesh's; a flat mesh that lies outside the scissor is skipped.
  void Add(const Mesh& mesh, Rect bounds, const DrawState& state);
  /// Whether a flat mesh within `bounds` would be skipped for lying outside the scissor or the target.
  bool Misses(Rect bounds, const DrawState& state) const;
  /// Keeps a batch to the part of its scissor within `area`, which must leave out only pixels that it would not change.
  void Confine(size_t batch, RectInt area);
  /// Keeps each batch out of the opaque areas of those that follow it, down to one that reads the backdrop, so that
  /// what they paint over is never shaded, and gives it its plain quads. Pixels drawn stay the same.
  void LeaveOutHidden();
  /// Keeps each batch out of areas that are filled by other means, as far as its parts stay few; or within `rest`,
  /// the areas that are not, when that leaves it fewer pixels in few parts. What it draws there anyway is to be drawn
  /// over. Those before `first` and from `end` on are left whole.
  void LeaveToOthers(std::span<const RectInt> areas, size_t first = 0, size_t end = SIZE_MAX,
                     std::span<const RectInt> rest = {});

  const Matrix4& ViewProjection() const { return _viewProjection; }
  Vector2 TargetSize() const { return _target.Size(); }
  const std::vector<BatchVertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }
  /// In the order of their batches.
  const std::vector<OpaqueArea>& OpaqueAreas() const { return _opaque; }

 private:
  /// What the last batch draws next over its solid areas leaves them solid no longer.
  void KeepSolidClearOf(RectInt pixels);
  /// Returns the texture's number in the last batch, which is a new one unless `wanted` fits into it.
  uint8_t Join(const Batch& wanted, Texture* texture);

  Matrix4 _viewProjection;
  Rect _target;
  BatchRules _rules;
  std::vector<BatchVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<OpaqueArea> _opaque;
  /// Pixels of a batch where it paints only one quad's colour, which later meshes in the batch have not touched.
  struct SolidArea {
    size_t Batch = 0;
    uint32_t FirstIndex = 0;
    RectInt Pixels;
    bool IsOpaque = false;
  };
  std::vector<SolidArea> _solid;
};

/// The box of pixels that a rectangle covers in a target, or a boundless one when it reaches behind the camera.
Rect ProjectToPixels(Rect rect, const Matrix4& toClipSpace, Vector2 targetSize);

}  // namespace Engine
