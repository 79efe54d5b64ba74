#pragma once

#include "engine/async/time.h"
#include "engine/reactive/observable.h"

namespace Engine {

/// The steps of a frame, in order. Game code uses the five that are not marked as the engine's.
enum class Phase {
  Input,  ///< Engine: the frame's touches are gathered and pointer events sent.
  EarlyUpdate,
  Update,
  Animation,  ///< Engine: tweens, clips and timelines advance.
  AfterAnimation,
  LateUpdate,
  Cleanup,  ///< Engine: destroyed objects leave the tree, before anything is laid out or drawn.
  Layout,   ///< Engine.
  Render,   ///< Engine.
  EndOfFrame,
};

/// Drives everything on the main thread. The application shell steps it with real time, tests and the driver with
/// virtual time.
class FrameLoop {
 public:
  /// Runs what other threads have posted, then every phase.
  static void Step(float seconds);
  /// One step at the target frame rate.
  static void Step() { Step(1.0f / static_cast<float>(Time::TargetFrameRate())); }

  /// Fires once a frame. A listener added during the phase first hears the next frame's.
  static Observable<> Every(Phase phase);

  /// Makes `run` a permanent part of a phase, ahead of the phase's waits and listeners:
  ///   const FrameLoop::System layoutSystem(Phase::Layout, &RebuildDirtyLayouts);
  struct System {
    System(Phase phase, void (*run)());
  };
};

}  // namespace Engine
