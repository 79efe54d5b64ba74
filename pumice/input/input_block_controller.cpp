#include "pumice/input/input_block_controller.h"

#include <list>

#include "engine/reactive/subject.h"

namespace Pumice {
namespace {

struct BlockState {
  Subject<> OnBlock;
  Subject<> OnRelease;
  int BlockCount = 0;
  /// The counts that `ForceReleaseTemporary` has set aside, oldest first.
  std::list<int> Lifted;
};

BlockState& State() {
  static auto& state = *new BlockState;
  return state;
}

}  // namespace

Observable<> InputBlockController::OnBlock() { return State().OnBlock; }

Observable<> InputBlockController::OnRelease() { return State().OnRelease; }

bool InputBlockController::IsBlocking() { return State().BlockCount > 0; }

Disposable InputBlockController::BlockWhileHeld() {
  Block();
  return Disposable([] { Release(); });
}

void InputBlockController::Block() {
  if (!IsBlocking()) State().OnBlock.OnNext();
  ++State().BlockCount;
}

void InputBlockController::Release() {
  auto& state = State();
  if (IsBlocking()) {
    --state.BlockCount;
  } else if (const auto held = std::find_if(state.Lifted.rbegin(), state.Lifted.rend(), std::identity());
             held != state.Lifted.rend()) {
    --*held;
  }
  if (!IsBlocking()) ForceRelease();
}

void InputBlockController::ForceRelease() {
  State().OnRelease.OnNext();
  State().BlockCount = 0;
}

Disposable InputBlockController::ForceReleaseTemporary() {
  if (!IsBlocking()) return {};
  auto& state = State();
  const auto lifted = state.Lifted.insert(state.Lifted.end(), state.BlockCount);
  ForceRelease();
  return Disposable([&state, lifted] {
    const int count = *lifted;
    state.Lifted.erase(lifted);
    while (state.BlockCount < count) Block();
  });
}

}  // namespace Pumice
