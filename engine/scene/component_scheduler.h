#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The scene tree's share of the frame loop: it starts and updates components and carries out destruction.
class ComponentScheduler {
 public:
  static void Add(Component& component);
  static void DestroyLater(const Ref<Object>& objectOrComponent);

  static void Update();
  static void LateUpdate();
  static void Cleanup();

 private:
  static void StartNewcomers();
};

}  // namespace Engine
