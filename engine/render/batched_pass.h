#pragma once

#include <span>

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// A pass with those of its batches that are still to be drawn.
struct BatchedPass {
  const DrawPass* Pass;
  Batcher* Source;
  std::span<const Batch> Batches;

  bool Clears() const { return Pass->Camera && (Pass->Camera->TargetTexture() || Pass->Camera->Background().a > 0); }
  bool HasPostEffect() const { return Pass->Camera && Pass->Camera->HasPostEffect(); }
};

}  // namespace Engine
