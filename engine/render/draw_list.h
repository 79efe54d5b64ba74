#pragma once

#include <deque>
#include <vector>

#include "engine/render/batcher.h"

namespace Engine {

class Camera;
class Canvas;
class Drawable;
class GameObject;
class Mask;

/// A mask in force, and those above it.
struct ClipRegion {
  const ClipRegion* Outer = nullptr;
  Engine::Mask* Mask = nullptr;
  Matrix4 ToWorld;
  Rect Area;
};

/// One thing to draw, with what it inherits from the objects above it.
struct DrawItem {
  Engine::Drawable* Drawable = nullptr;
  Matrix4 ToWorld;
  float Alpha = 1;
  bool BlocksRaycasts = true;
  const ClipRegion* Clip = nullptr;
  Color Tint = Color::White;
};

/// Items that are sorted as one and drawn in the order of the tree: a canvas, or one renderer outside any canvas.
struct DrawGroup {
  /// The outermost canvas, if any.
  const Engine::Canvas* Canvas = nullptr;
  int SortingOrder = 0;
  int Layer = 0;
  Vector3 Position;
  std::vector<DrawItem> Items;
};

/// The groups that one camera sees, back to front. The pass without a camera holds the overlay canvases.
struct DrawPass {
  Engine::Camera* Camera = nullptr;
  Matrix4 ViewProjection;
  Vector2Int TargetSize;
  std::vector<const DrawGroup*> Groups;
};

/// What is shown at this moment, in the order in which it is drawn. Drawing walks it forwards and hit testing
/// backwards. It holds nothing alive, so it is built anew for each use.
class DrawList {
 public:
  void Build();
  /// Cameras that draw into textures, then those that draw to the screen, then the overlay.
  const std::vector<DrawPass>& Passes() const { return _passes; }
  /// Appends what a camera sees, even a disabled one.
  void AddPass(Camera* camera);

 private:
  struct Context {
    const Engine::Canvas* Canvas = nullptr;
    DrawGroup* Group = nullptr;
    float Alpha = 1;
    bool BlocksRaycasts = true;
    const ClipRegion* Clip = nullptr;
    Color Tint = Color::White;
  };

  void Visit(GameObject& object, Context context);
  void EnterCanvas(Canvas& canvas, GameObject& object, Context& context);
  DrawGroup& AddGroup(const Canvas* canvas, int sortingOrder, GameObject& object);

  /// Groups beyond the count are kept for their memory.
  std::deque<DrawGroup> _groups;
  size_t _groupCount = 0;
  std::deque<ClipRegion> _clips;
  Array<Camera*> _cameras;
  /// Those of the object that is being visited.
  std::vector<Drawable*> _drawables;
  std::vector<DrawPass> _passes;
};

}  // namespace Engine
