#pragma once

#include "engine/reactive/observable.h"
#include "pumice/prelude.h"

namespace Pumice {

/// One counted block of all touch input, for whatever must not be interrupted by a tap.
class InputBlockController {
 public:
  /// Raised just before the count leaves zero, and whenever it is put back there.
  static Observable<> OnBlock();
  static Observable<> OnRelease();
  static bool IsBlocking();

  /// Blocks for as long as the result is held: `const auto block = InputBlockController::BlockWhileHeld();`.
  /// Prefer it to `Block` and `Release`.
  static Disposable BlockWhileHeld();
  static void Block();
  static void Release();
  /// Drops every block.
  static void ForceRelease();
  /// Lifts every block until the result is disposed, so that a dialogue in the middle of a flow can be answered.
  /// Blocks that are given back in the meantime do not return.
  static Disposable ForceReleaseTemporary();
};

}  // namespace Pumice
