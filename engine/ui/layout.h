#pragma once

#include "engine/scene/game_object.h"

namespace Engine {

/// A component whose content has a size of its own, such as a text or a row. It calls `Layout::Invalidate` when that
/// size may have changed.
class ILayoutSource {
 public:
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;

 protected:
  ~ILayoutSource() = default;
};

/// Sizes and places rectangles by their content, once a frame and only where something has changed.
///
/// The children that have no `anchor` are an object's content. A side without a size takes the content's when the
/// object stands in a row, column or grid, or hangs from an anchor that does not stretch it.
class Layout {
 public:
  /// The object's content, or its claim on its parent, has changed.
  static void Invalidate(const ObjectRef& object);
  /// Does the pending work now, for code that reads sizes or positions in the frame that changed them.
  static void Flush();
  /// `Flush` that also lays out an object which is not active yet.
  static void Rebuild(const ObjectRef& object);

  /// The size that the object asks for: the given one, else its content's, within its limits.
  static float PreferredWidth(const GameObject& object);
  static float PreferredHeight(const GameObject& object, float width);

  /// The active children without an anchor.
  static std::vector<RectTransform*> ContentOf(const GameObject& object);
};

}  // namespace Engine
