#pragma once

#include "engine/reactive/observable.h"
#include "pumice/prelude.h"

namespace Pumice {

/// One counted block of all touch input, for whatever must not be interrupted by a tap.
class InputBlockController {
 public:
  /// Raised when touches start to be blocked, and whenever they are let through again.
  static Observable<> OnBlock();
  static Observable<> OnRelease();
  /// Whether touches are blocked now: some block is held and no dialogue has been given way to.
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
  /// Lets touches through until the result is disposed, whatever is blocked meanwhile: a dialogue that other flows
  /// wait on (the request pipeline's, whose calls queue behind it) is held open with it, so that no scene change or
  /// animation begun under it can cover its buttons. The blocks still held afterwards take effect again then.
  static Disposable GiveWayWhileHeld();
};

}  // namespace Pumice
