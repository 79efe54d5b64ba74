#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace Engine {

/// One animatable value of a scene object, seen as four numbers. Tweens and clips both act through channels. A
/// `target` is a game object or any component on it; a channel does not keep it alive.
struct Channel {
  std::function<Vector4()> Get;
  std::function<void(Vector4)> Set;

  static Channel AnchoredPosition(const Ref<Object>& target);
  static Channel LocalPosition(const Ref<Object>& target);
  static Channel WorldPosition(const Ref<Object>& target);
  static Channel Scale(const Ref<Object>& target);
  static Channel SizeDelta(const Ref<Object>& target);
  static Channel Angles(const Ref<Object>& target);
  static Channel Alpha(const Ref<Object>& target);
  /// A value by the name that a template gives it. Throws ArgumentError when the target has no such value.
  static Channel Named(const Ref<Object>& target, std::string_view name);

  /// One component alone, leaving the others to whoever else changes them.
  Channel Axis(int axis) const;
};

}  // namespace Engine
