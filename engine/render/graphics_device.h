#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/hidden_areas.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace Engine {

class RoomMaker;

/// Carries batches out with OpenGL ES. Everything on the card has premultiplied alpha and its bottom row first.
/// A null target stands for the window.
///
/// Its work lies in five files: graphics_device.cpp (start, frames, drawing batches, programs), _textures.cpp (room on
/// the card and uploads), _targets.cpp (framebuffers, clearing, copying and reading back), _kept.cpp (the kept ground
/// and still shadings) and _backdrop.cpp (blurs and backdrops).
class GraphicsDevice {
 public:
  /// Starts OpenGL on first use, so a run that draws nothing never loads it.
  static GraphicsDevice& Get();
  /// Gives up a dying texture's room on the card. May be called from any thread.
  static void ReleaseLater(const Texture& texture);
  /// Makes room on the card for a texture ahead of its first picture, in one of the next frames, as the driver takes a
  /// while to clear it. Does nothing before OpenGL has started or away from its thread.
  static void Reserve(Texture& texture);
  /// Has a software rasteriser make room for a texture on another thread, if it can, under the same conditions. A
  /// texture that is drawn before its room is ready makes it itself, or waits for the little that is left.
  static void OrderRoom(Texture& texture);
  /// Lets go of the room being made for a dying texture. May be called from any thread.
  static void Forget(const Texture& texture);
  /// Hands a texture's pixels to the card over the next frames, a share of them in each, instead of all in the first
  /// frame that shows it, under the same conditions. A frame that shows it sooner sends the rest first.
  static void Preload(Texture& texture);

  /// Lets go of what was kept for a screen that has gone: the pixels kept for its shaded pictures and those that its
  /// pictures leave in the next frames, and the targets of both shapes kept while it turned, so that the next screen
  /// holds none of them. Does nothing before OpenGL has started.
  static void LetGoOfTheScreensSpares();
  /// For a screen whose ground takes turns with others, as a top whose art changes every few seconds: makes now, with
  /// its room, a target of that size for the next ground that is kept, which waits for it as the pixels of a former
  /// ground that was let go do, so that the first turn makes no texture. Does nothing before OpenGL has started.
  static void ReadySpareGround(Vector2Int size);

  /// How often a texture has been given new room on the card, rather than room that another gave up.
  static int RoomsMade();

  /// Gives a texture its room and all its current pixels now, leaving what the drawing units hold as it was.
  void SendWhole(Texture& texture);

  /// Whether the processor does the drawing, at a price for every pixel of every layer.
  bool IsSoftware() const { return _isSoftware; }
  /// How many textures a batch should hold. A software rasteriser samples every slot for every pixel but starts a draw
  /// call almost for free, so it gets one.
  int TextureSlots() const { return _textureSlots; }
  void SetTextureSlots(int slots) { _textureSlots = Clamp(slots, 1, Batch::TextureSlots); }
  /// Whether letters are drawn in batches of their own: on a software rasteriser only.
  bool KeepsGlyphsApart() const { return _keepsGlyphsApart; }
  void SetKeepsGlyphsApart(bool keeps) { _keepsGlyphsApart = keeps; }
  /// How many pixels of a batch may pay for features of its shader that they do not need; few on a software
  /// rasteriser.
  float MostBurdenedPixels() const { return _mostBurdenedPixels; }
  void SetMostBurdenedPixels(float pixels) { _mostBurdenedPixels = pixels; }
  BatchRules Rules() const { return {_textureSlots, _keepsGlyphsApart, _mostBurdenedPixels}; }
  /// Whether parts of the screen whose drawing has not changed since the last frame are copied from that frame
  /// instead: on a software rasteriser only, which shades every pixel of every layer each frame.
  bool ReusesUnchangedCells() const { return _reusesUnchangedCells; }
  void SetReusesUnchangedCells(bool reuses) { _reusesUnchangedCells = reuses; }
  /// Whether a batch leaves out the pixels that later opaque batches paint over. A software rasteriser shades every
  /// one of them; a graphics card skips them by itself, and pays more for the extra draw calls.
  bool LeavesOutHidden() const { return _leavesOutHidden; }
  void SetLeavesOutHidden(bool leaves) { _leavesOutHidden = leaves; }
  /// Whether a batch drawn through a shader whose every input stays as it was keeps its pixels, and shows them again
  /// instead of shading them anew. A software rasteriser runs a shader for every pixel in every frame.
  bool KeepsStillShading() const { return _keepsStillShading; }
  void SetKeepsStillShading(bool keeps) { _keepsStillShading = keeps; }
  /// Whether an opaque picture under all, with the plain pictures that lie still right over it, is kept while it stays
  /// as it is, and copied instead of drawn: on a software rasteriser only, for which filtering it costs the most.
  bool KeepsGround() const { return _keepsGround; }
  void SetKeepsGround(bool keeps) { _keepsGround = keeps; }
  /// How many batches the last frame showed from pixels kept that way.
  int KeptShadingsShown() const { return _keptShadingsShown; }
  /// How many pixels the last frame copied from one target to another, which a software rasteriser pays for too.
  int64_t PixelsCopied() const { return _pixelsCopied; }
  /// How many pixels the last frame's draw calls may have shaded: each one's scissor where its triangles reach.
  int64_t PixelsShaded() const { return _pixelsShaded; }
  /// How many triangles the last frame's draw calls named, each of which a software rasteriser transforms and sets up
  /// on the thread that draws, once for every call that names it.
  int64_t TrianglesNamed() const { return _trianglesNamed; }

  /// Sets the time that shaders see, frees what was released and hands the card the next share of what was preloaded.
  void BeginFrame(float time);
  void Clear(RenderTexture* target, Color color);
  /// Draws some of the batches, stretched if the target is not of the size that they were made for.
  void Draw(const Batcher& batcher, std::span<const Batch> batches, RenderTexture* target);
  /// Notes that `target` has new pixels, and whether they let nothing through: blending over an opaque picture keeps it
  /// opaque, whatever the blend.
  void MarkDrawn(RenderTexture& target, bool isOpaque);
  /// Draws an opaque batch without a shader that covers the target. Plain pictures right over it that stay as they are,
  /// such as a tint of the whole ground, may be kept with it from `over`: returns how many of those it drew.
  size_t DrawGround(const Batcher& batcher, const Batch& batch, RenderTexture* target,
                    std::span<const Batch> over = {});
  /// Follows a ground that a cover hides, as `DrawGround` would, drawing nothing into the target: when it and what lies
  /// still over it have stayed long enough, and `hasRoom`, their pixels are kept, so that the first frame that shows
  /// the ground copies it instead of drawing it.
  void FollowHiddenGround(const Batcher& batcher, const Batch& batch, Vector2Int targetSize,
                          std::span<const Batch> over, bool hasRoom);
  /// What a batch of the material reads from the backdrop drawn for it at `BackdropSize`: the backdrop blurred, or as
  /// it is for a sharp one.
  Ref<RenderTexture> ReadableBackdrop(const Ref<RenderTexture>& backdrop, const Material& material);
  /// Draws a batch whose shader reads the backdrop, taking that from `readable` and not from the target.
  void DrawOver(Texture& readable, const Batcher& batcher, const Batch& batch, RenderTexture* target);
  /// The size at which the material's blur works. A finer backdrop is wasted on it; a sharp one is the target's size.
  Vector2Int BackdropSize(Vector2Int targetSize, const Material& material) const;
  /// How far, in the backdrop's pixels, a pixel of the material's blurred backdrop reads around itself, from the
  /// drawing of the backdrop to the shading of the target; none for a sharp one, which may read anywhere.
  std::optional<int> BackdropReach(const Material& material) const;
  /// Draws `source` over all of the target.
  void DrawFullTarget(Texture& source, RenderTexture* target, const Material* material);
  /// Replaces the target by `source`, stretched to fit.
  void Copy(RenderTexture* source, RenderTexture* target);
  /// Copies pixels from `source` to the same place in a target of the same size, whatever the area drawn into.
  void CopyArea(RenderTexture* source, RenderTexture* target, RectInt area);
  /// Until `DrawEverywhere`, every drawing, clearing and copying keeps to the part of its target that lies within
  /// these fractions of its size, whatever the target's size.
  void DrawOnly(Rect fractions) { _area = fractions; }
  void DrawEverywhere() { _area.reset(); }
  bool DrawsEverywhere() const { return !_area; }
  /// Until `DrawAllOf`, every drawing, clearing and copying into that target keeps to these parts of its pixels as
  /// well, which lie apart, as into a window that still holds the last frame beyond them.
  void DrawOnlyWithin(const RenderTexture* target, std::span<const RectInt> parts) {
    _withinTarget = target;
    _within.assign(parts.begin(), parts.end());
  }
  void DrawAllOf() { _within.clear(); }
  Bitmap ReadBack(RenderTexture& source);
  /// Waits until everything asked for so far has been drawn.
  void Finish();

  /// A texture of that size that nothing else holds, with whatever it last held. Once let go, it waits a while to be
  /// lent again; on a screen that has turned, until the screen goes, since it turns back to the shape it had.
  Ref<RenderTexture> Borrow(Vector2Int size);
  /// Whether the screen has turned since it came, so that what is kept for its shape is kept for the other too.
  bool KeepsTargetsForTheTurn() const { return _keepsTargetsForTheTurn; }
  /// For a screen that offers to turn: keeps its targets of either shape until it goes, as a turn does, and makes now,
  /// with their room, `count` of a size that its other shape borrows, so that its first turn makes none.
  void ReadyForTheTurn(Vector2Int size, int count);
  /// Keeps that many textures of the size ready to be lent, however long they lie unused, making them now if need be.
  /// Called once a frame, it holds them for passes over the whole picture that come and go.
  void KeepSpares(Vector2Int size, int count);
  /// Throws InvalidOperationError when the material's shader does not compile.
  void Validate(const Material& material);

 private:
  /// The scissor within the area that drawing keeps to.
  RectInt Limited(RectInt scissor, Vector2Int targetSize) const;
  /// Calls `each` with the scissor within the area that drawing into the target keeps to; where it keeps to parts of
  /// the target, with each piece of it within one of them that has pixels.
  template <class Each>
  void EachLimited(RectInt scissor, const RenderTexture* target, Each&& each) const {
    const Vector2Int size = SizeOf(target);
    if (_within.empty() || _withinTarget != target) return each(Limited(scissor, size));
    for (const RectInt part : _within) {
      const RectInt piece = Limited(HiddenAreas::Overlap(scissor, part), size);
      if (piece.width > 0 && piece.height > 0) each(piece);
    }
  }
  /// Calls `draw` with the scissor turned on to each part of the target that drawing keeps to, or once with it off when
  /// it keeps to all of it.
  void EachScissoredPart(const RenderTexture* target, const std::function<void()>& draw) const;
  /// The buffers that one list of batches is drawn from.
  struct Geometry {
    unsigned Layout = 0;
    unsigned Vertices = 0;
    unsigned Indices = 0;
  };

  /// The picture that lay at the bottom of the last frame.
  struct Ground {
    /// Everything that decides its pixels.
    struct Description {
      Matrix4 ViewProjection;
      Vector2Int Size;
      int UploadNumber = 0;
      std::array<std::tuple<Vector3, Vector2, Color32>, 4> Corners;
      bool operator==(const Description&) const = default;
    };

    Description Look;
    /// Its pixels once it has stayed as it is for a while. The target stays when the ground changes, for the next
    /// ground to keep its pixels in: borrowing another could make one in the frame that first keeps them.
    Ref<RenderTexture> Pixels;
    bool IsKept = false;
    /// How many frames it has looked as it does, counted as far as tells a still ground from one that keeps changing.
    int StillFrames = 0;
    /// The plain pictures that lay right over it in the last frame, each with the frames it has stayed as it is.
    std::vector<std::pair<std::vector<uint32_t>, int>> Over;
    /// How many of them its pixels hold.
    size_t KeptOver = 0;
    /// The last frame that showed it.
    int LastFrame = 0;
    /// Whose pixels it shows; only told apart from another's, never read.
    const Texture* Picture = nullptr;
  };

  /// A batch drawn through a shader, with its pixels once it has stayed as it is for a while.
  struct StillShading {
    /// Everything that decides its pixels.
    struct Description {
      const Material* Material = nullptr;
      uint8_t Features = 0;
      Matrix4 ViewProjection;
      Vector2Int TargetSize;
      RectInt Box;
      /// The bits of its vertices in the order of its triangles, of its properties' values, and the uploads that gave
      /// its textures their pixels.
      std::vector<uint32_t> Inputs;
      bool operator==(const Description&) const = default;
    };

    const RenderTexture* Target = nullptr;
    Description Look;
    Ref<RenderTexture> Pixels;
    /// The pixels of a look that it had before, for the next look of the same size to be shaded into: a picture that
    /// changes now and then, such as a turning banner, would otherwise make a texture at every change.
    Ref<RenderTexture> Spare;
    int StillFrames = 0;
    int LastFrame = 0;
  };

  GraphicsDevice();

  static Geometry CreateGeometry();
  static Vector2Int SizeOf(const RenderTexture* target);
  static void Load(const Batcher& batcher, const Geometry& geometry);
  void Submit(const Batcher& batcher, const Batch& batch, RenderTexture* target, const Geometry& geometry);
  void Prepare(const Batch& batch, const Matrix4& viewProjection, Vector2Int targetSize);
  void ApplyMaterial(const Program& program, const Material& material);
  /// Makes the ground of that look the one shown, from the former ones if it is among them.
  void ChangeGround(const Ground::Description& look, const Texture& picture);
  /// Follows the ground and the pictures lying still over it from one frame to the next, and keeps their pixels when
  /// they have stayed long enough and `mayKeep`. Whether its pixels are kept.
  bool FollowGround(const Batcher& batcher, const Batch& batch, Vector2Int size, std::span<const Batch> over,
                    bool mayKeep);
  /// Lets go of the former grounds that have not come back for a while.
  void ForgetFormerGrounds();
  /// Draws a batch from the pixels that it kept, keeping them first if it has stayed as it is long enough. False when
  /// it is to be shaded as usual.
  bool DrawKept(const Batcher& batcher, const Batch& batch, RenderTexture* target);
  StillShading::Description Describe(const Batcher& batcher, const Batch& batch, RenderTexture* target);
  /// Everything that decides the pixels of a plain picture over the ground, or none for one that is not kept with it.
  std::optional<std::vector<uint32_t>> DescribeOver(const Batcher& batcher, const Batch& batch) const;
  /// Shades the batch alone into a texture of its box, each pixel as it would be in the target.
  /// Shades into `spare` instead when it has that size.
  Ref<RenderTexture> ShadeAlone(const Batcher& batcher, const Batch& batch, RectInt box, Vector2Int targetSize,
                                Ref<RenderTexture> spare = nullptr);
  void ApplyMask(const Program& program, const MaskShape& mask);
  const Program& ProgramFor(uint8_t features, const Material* material);
  int BlurPasses(const Material& material) const;
  Ref<RenderTexture> BlurredCopy(RenderTexture* source, const Material& material);
  /// What the material's shader reads as the backdrop of `source`: blurred, or a plain copy for a sharp one.
  Ref<RenderTexture> BackdropOf(RenderTexture* source, const Material& material);

  void Bind(Texture& texture, int unit, bool mayShrink = true);
  /// Gives the texture on the active unit its room and its current pixels.
  void Ready(Texture& texture) {
    size_t unlimited = SIZE_MAX;
    Send(texture, unlimited);
  }
  /// Gives the texture on the active unit its room and more of its current pixels, taking what they come to from the
  /// budget, in bytes. Returns whether the card then has them all.
  bool Send(Texture& texture, size_t& budget);
  /// Queues a texture for its room on the card, and its pixels too if asked.
  void Arrive(Texture& texture, bool withPixels);
  /// Makes room for and sends the next share of the reserved and preloaded pictures, oldest first.
  void SendArrivals();
  void Allocate(Texture& texture);
  /// Whether room is being made for it aside, starting to make it if it can.
  bool Order(Texture& texture);
  /// Hands the texture the room made aside for it, if there is one, and binds it.
  bool TakeMadeRoom(Texture& texture);
  /// Whether there is room given up that a texture of this size and kind can take over.
  bool HasFreeRoom(Vector2Int size, bool isTarget) const;
  /// Gives a new target its framebuffer, unless it has one, and makes it transparent.
  void ClearNew(RenderTexture& target);
  /// Hands the texture the room that another of its size and kind gave up, if there is some, and binds it.
  bool TakeFreeRoom(Texture& texture, bool isTarget);
  /// Takes in the rooms given up since the last frame and lets go of those kept too long or beyond the limit.
  void KeepFreeRooms();
  void Upload(Texture& texture);
  /// Sends the rows of a prepared picture that follow those sent before, as many as the budget allows, then its smaller
  /// copies. Returns whether it is all on the card.
  bool UploadPrepared(Texture& texture, size_t& budget);
  unsigned FramebufferOf(RenderTexture* target);

  Geometry _sceneGeometry;
  /// Blurring happens in the middle of a scene, whose buffers must stay as they are.
  Geometry _quadGeometry;
  /// Empty where the shader failed to compile.
  std::map<std::tuple<uint8_t, const Shader*, std::vector<std::string>>, std::optional<Program>> _programs;
  /// With the frame in which each was last lent; the borrower may still hold it.
  std::vector<std::pair<Ref<RenderTexture>, int>> _spareTargets;
  /// Those lent that their borrowers have held for longer than a spare waits, such as a kept ground's pixels.
  std::vector<Ref<RenderTexture>> _heldTargets;
  /// The screen's size in the last frame drawn.
  Vector2Int _screenSize;
  /// Since the screen turned to the other shape, no target lent is let go until the screen goes.
  bool _keepsTargetsForTheTurn = false;
  /// Small targets made to spare in this frame, which join the others in the next.
  std::vector<Ref<RenderTexture>> _setAside;
  std::vector<uint8_t> _uploadBuffer;
  /// A picture to make room for ahead, and perhaps to send.
  struct Arrival {
    Ref<Texture> Picture;
    bool WithPixels = false;
  };
  /// Reserved and preloaded pictures that the card does not have whole yet.
  std::deque<Arrival> _arrivals;
  /// Room on the card that a texture gave up, for the next texture of the same size and kind.
  struct FreeRoom {
    unsigned Texture = 0;
    unsigned Framebuffer = 0;
    Vector2Int Size;
    /// A target's room is its picture alone; a picture's also holds its smaller copies.
    bool IsTarget = false;
    size_t Bytes = 0;
    std::chrono::steady_clock::time_point GivenUp;
  };
  /// Oldest first.
  std::vector<FreeRoom> _freeRooms;
  /// Null until first wanted, and where a second context cannot be had.
  std::unique_ptr<RoomMaker> _roomMaker;
  bool _hasTriedRoomMaker = false;
  Ref<Texture> _white;
  Ground _ground;
  /// Kept grounds that others took the place of while they changed back and forth, as the stages of two clubs that
  /// take turns: the newest first.
  std::vector<Ground> _formerGrounds;
  /// The pixels of the last former ground let go, lent to the next ground that is kept, as a banner's turning
  /// grounds come every few seconds; let go with the screen, or after a while unused.
  std::pair<Ref<RenderTexture>, int> _spareGround;
  std::vector<StillShading> _stillShadings;
  /// The pixels of still shadings that are no longer drawn, newest last, with the frame that let them go: a picture
  /// that comes back changed after a while, such as a banner that turns, is shaded into one of them.
  std::vector<std::pair<Ref<RenderTexture>, int>> _spareShadings;
  /// Until this frame, the pixels of the shadings that are no longer drawn are let go at once.
  int _keepsNoSpareShadingsUntil = 0;
  int _keptShadingsShown = 0;
  int64_t _pixelsCopied = 0;
  int64_t _pixelsShaded = 0;
  int64_t _trianglesNamed = 0;
  bool _keepsStillShading = false;
  bool _keepsGround = false;
  std::optional<Rect> _area;
  const RenderTexture* _withinTarget = nullptr;
  std::vector<RectInt> _within;
  bool _isSoftware = false;
  int _uploadCount = 0;
  std::thread::id _thread;
  int _textureSlots = Batch::TextureSlots;
  bool _leavesOutHidden = false;
  bool _keepsGlyphsApart = false;
  float _mostBurdenedPixels = std::numeric_limits<float>::infinity();
  bool _reusesUnchangedCells = false;
  float _time = 0;
  int _frame = 0;
};

}  // namespace Engine
