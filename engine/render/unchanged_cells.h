#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/render/batched_pass.h"

namespace Engine {

class Material;
class RenderTexture;

/// The screen in square cells, of which those whose drawing comes out as in the last frame are copied from it instead
/// of drawn anew. A cell's drawing starts at the last batch that paints all of it opaque, so that what moves below a
/// panel leaves the panel's cells as they were.
class UnchangedCells {
 public:
  /// A batch that hides all below it and reads what it hides, from a backdrop of that look, each of its pixels what
  /// lies below it within the reach, in the target's pixels; all of it without one.
  struct Shade {
    int Layer = 0;
    int Batch = 0;
    uint64_t Backdrop = 0;
    std::optional<Vector2Int> Reach;
  };

  /// What a shade of that material reads from its backdrop of that size, besides what lies below it.
  static uint64_t BackdropLook(Vector2Int backdropSize, const Material& shade);

  /// Makes the picture that keeps the cells, which the first frame does, so that the first screen to keep cells makes
  /// nothing as it shows.
  void Ready(Vector2Int size);
  /// Makes the picture that keeps the cells of the screen's other shape, for a screen that offers to turn and keeps
  /// its targets of both shapes, so that its first turn makes nothing.
  void ReadyForTheTurn(Vector2Int turnedSize);
  /// A target whose frames are shown, such as a window's surface: whether the display still shows the last frame drawn
  /// into it, and whether the target still holds it.
  struct Shown {
    const RenderTexture* Target = nullptr;
    bool IsShown = false;
    bool HoldsLast = false;
  };

  /// Finds the cells that come out as in the last frame and leaves them out of every batch. Over a shade, given, that
  /// hides all below it, they are those that it and what lies over it draw as before. Into a target that holds the
  /// last frame drawn into it, only the box around the cells that it shows otherwise is drawn or copied.
  void Plan(std::span<BatchedPass> layers, Vector2Int size, const std::optional<Shade>& shade = std::nullopt,
            const std::optional<Shown>& shown = std::nullopt);
  int ReusedPixels() const;
  /// Whether every cell comes out as the display shows it, so that the frame need not be drawn. `Finish` still keeps
  /// what it would have kept.
  bool LeavesAsShown() const { return _leavesAsShown; }
  /// The parts of a target that holds the last frame that the frame planned draws or copies into, which lie apart, one
  /// around each cluster of the cells that it shows otherwise; none for all of it.
  std::span<const RectInt> Within() const { return _within; }
  /// The most parts a frame is drawn and shown in: each costs a draw call of every batch that crosses it and a copy to
  /// the display.
  static constexpr size_t MostParts = 6;
  /// Areas of cells, in pixels, joined into boxes that lie apart, no more than `MostParts`: those near each other into
  /// the box around them.
  static std::vector<RectInt> Clusters(std::vector<RectInt> areas);
  /// The look of all that the shade given to `Plan` reads, when nothing of it depends on more than its batches.
  std::optional<uint64_t> Backdrop() const { return _backdrop; }
  /// Copies the unchanged cells from the last frame, and keeps those drawn anew for the next.
  void Finish(RenderTexture* target);

 private:
  static constexpr int Side = 64;
  /// The look of a cell whose drawing depends on more than its batches, such as the time or the pixels around it.
  static constexpr uint64_t Unkeepable = 0;

  /// The last batch of each cell that paints all of it opaque, as its layer and its number; -1 for a layer that clears
  /// all before its batches.
  std::vector<std::pair<int, int>> Bases(std::span<const BatchedPass> layers) const;
  /// Each cell's look: what its drawing depends on, from its base up.
  std::vector<uint64_t> Looks(std::span<const BatchedPass> layers) const;
  /// Mixes into the looks of the cells the opaque areas of the batches that follow those given in their layers and
  /// leave them undrawn below.
  void MixHiders(std::span<const BatchedPass> layers, std::vector<uint64_t>& looks) const;
  /// Finds what each cell of the shade reads, and the look of all of it.
  void ReadBelow(std::span<const BatchedPass> layers, const Shade& shade);
  RectInt CellArea(int column, int row) const;
  /// The marked cells as few rectangles: runs along each row, joined with the same runs of the rows above.
  std::vector<RectInt> Areas(const std::vector<bool>& marked) const;

  Vector2Int _size;
  int _columns = 0;
  std::optional<Shade> _shade;
  /// For each cell, the look of what the shade reads there.
  std::vector<uint64_t> _shadeLooks;
  std::optional<uint64_t> _backdrop;
  /// Each cell's look as its pixels in `_pixels` show it, or `Unkeepable`.
  std::vector<uint64_t> _kept;
  /// Each cell's look in the last frame.
  std::vector<uint64_t> _last;
  Ref<RenderTexture> _pixels;
  /// The pixels of the screen's other shape, while a screen that has turned may turn back, and their cells' looks.
  Ref<RenderTexture> _turned;
  struct Cells {
    Vector2Int Size;
    std::vector<uint64_t> Kept;
    std::vector<uint64_t> Last;
  };
  Cells _turnedCells;
  /// The cells left out of the batches, and those of them copied from the last frame.
  std::vector<RectInt> _reused;
  std::vector<RectInt> _copied;
  std::vector<RectInt> _drawn;
  /// Each cell's look as the target that holds its frames shows it, or `Unkeepable`; empty when it is not known.
  std::vector<uint64_t> _shown;
  const RenderTexture* _shownTarget = nullptr;
  bool _leavesAsShown = false;
  std::vector<RectInt> _within;
};

}  // namespace Engine
