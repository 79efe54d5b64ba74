#pragma once

#include "engine/render/graphic.h"

namespace Engine {

/// A rectangle that takes touches and draws nothing.
class HitArea : public Graphic {
  COMPONENT(HitArea, Graphic);

 public:
  /// Lets touches land on an object's rectangle: on its own graphic if it has one, else on a new hit area.
  static void Ensure(GameObject& object);

 protected:
  void FillMesh(Mesh& mesh) override {}
};

}  // namespace Engine
