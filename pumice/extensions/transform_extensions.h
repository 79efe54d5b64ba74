/*
 * Generates small setters and adders for single components of a transform's vectors, and declares
 * helpers that work on a whole hierarchy. Each generated function reads the vector, edits the copy
 * and writes it back through the setter once. The macros are undefined again after use, so only
 * the functions reach the including file.
 */
#pragma once

#include "engine/scene/rect_transform.h"
#include "pumice/prelude.h"

namespace Pumice {

/// A transform, given as itself, as its object or as any component of that.
class TransformRef {
 public:
  // Not explicit, so that callers can pass any supported pointer straight to the generated
  // functions.
  template <class Pointer>
  TransformRef(const Pointer& pointer) : _object(pointer) {}

  Transform* operator->() const { return _object->GetTransform(); }
  RectTransform* AsRect() const { return _object->GetRectTransform(); }

 private:
  ObjectRef _object;
};

// SetPositionX, AddLocalScaleYZ and the like: each replaces or adds to the named components of one vector.
#define PUMICE_EDIT(target, Property, edits) \
  auto vector = target->Property();          \
  edits;                                     \
  target->Set##Property(vector)
// The last argument names both the parameter and the component: X, x on Position makes
// SetPositionX, whose body runs `vector.x = x`. `target` is separate so that the rectangle
// properties can go through `transform.AsRect()`.
#define PUMICE_ONE_AXIS(target, Property, Axis, a)                          \
  inline void Set##Property##Axis(const TransformRef& transform, float a) { \
    PUMICE_EDIT(target, Property, vector.a = a);                            \
  }                                                                         \
  inline void Add##Property##Axis(const TransformRef& transform, float a) { \
    PUMICE_EDIT(target, Property, vector.a += a);                           \
  }
// The parentheses around the two edits keep their comma from splitting them into separate macro
// arguments. Both components change before the single write.
#define PUMICE_TWO_AXES(Property, Axes, a, b)                                        \
  inline void Set##Property##Axes(const TransformRef& transform, float a, float b) { \
    PUMICE_EDIT(transform, Property, (vector.a = a, vector.b = b));                  \
  }                                                                                  \
  inline void Add##Property##Axes(const TransformRef& transform, float a, float b) { \
    PUMICE_EDIT(transform, Property, (vector.a += a, vector.b += b));                \
  }
#define PUMICE_ALL_AXES(Property)            \
  PUMICE_ONE_AXIS(transform, Property, X, x) \
  PUMICE_ONE_AXIS(transform, Property, Y, y) \
  PUMICE_ONE_AXIS(transform, Property, Z, z) \
  PUMICE_TWO_AXES(Property, XY, x, y)        \
  PUMICE_TWO_AXES(Property, YZ, y, z)        \
  PUMICE_TWO_AXES(Property, XZ, x, z)

PUMICE_ALL_AXES(Position)
PUMICE_ALL_AXES(LocalPosition)
PUMICE_ALL_AXES(LocalScale)
PUMICE_ALL_AXES(EulerAngles)
PUMICE_ALL_AXES(LocalEulerAngles)
PUMICE_ONE_AXIS(transform.AsRect(), AnchoredPosition, X, x)
PUMICE_ONE_AXIS(transform.AsRect(), AnchoredPosition, Y, y)
PUMICE_ONE_AXIS(transform.AsRect(), SizeDelta, X, x)
PUMICE_ONE_AXIS(transform.AsRect(), SizeDelta, Y, y)

#undef PUMICE_ALL_AXES
#undef PUMICE_TWO_AXES
#undef PUMICE_ONE_AXIS
#undef PUMICE_EDIT

/// Every descendant, each parent before its children.
Array<Ref<Transform>> GetChildren(const ObjectRef& root, bool includeSelf = false);
// Unlike `GetChildren` by default, this and the layer version include the root itself.
void SetTagRecursively(const ObjectRef& root, const std::string& tag);
void SetLayerRecursively(const ObjectRef& root, int layer);

}  // namespace Pumice
