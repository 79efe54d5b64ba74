/*
 * Keeps one shared count of input blocks and signals when touches stop or resume. Holders raise
 * and lower the count, while dialogues can either set the count aside for a time or override it
 * through a second counter. Touches are blocked only while the first count is above zero and the
 * second is zero.
 */
#include "pumice/input/input_block_controller.h"

#include <list>

#include "engine/reactive/subject.h"

namespace Pumice {
namespace {

struct BlockState {
  Subject<> OnBlock;
  Subject<> OnRelease;
  int BlockCount = 0;
  /// The dialogues that touches give way to, however many blocks are held.
  int GivingWay = 0;
  /// The counts that `ForceReleaseTemporary` has set aside, oldest first.
  std::list<int> Lifted;

  bool Blocks() const { return BlockCount > 0 && GivingWay == 0; }
};

// Allocated once and never destroyed, so disposables that outlive other statics can still reach
// it.
BlockState& State() {
  static auto& state = *new BlockState;
  return state;
}

/// Changes the counts, and tells the blocker when touches start or stop being blocked.
template <class Change>
void Update(Change change) {
  auto& state = State();
  // Comparing before and after means nested blocks signal once: going from 1 to 2 raises nothing.
  // The change comes first, so a subscriber that asks `IsBlocking` sees the new state.
  const bool blocked = state.Blocks();
  change(state);
  if (!blocked && state.Blocks()) state.OnBlock.OnNext();
  if (blocked && !state.Blocks()) state.OnRelease.OnNext();
}

}  // namespace

Observable<> InputBlockController::OnBlock() { return State().OnBlock; }

Observable<> InputBlockController::OnRelease() { return State().OnRelease; }

bool InputBlockController::IsBlocking() { return State().Blocks(); }

Disposable InputBlockController::BlockWhileHeld() {
  Block();
  return Disposable([] { Release(); });
}

void InputBlockController::Block() {
  Update([](BlockState& state) { ++state.BlockCount; });
}

// With no current block, the release belongs to one set aside, and the newest count above zero
// gives it up. If 2 were lifted and one is released meanwhile, disposal restores only 1.
void InputBlockController::Release() {
  auto& state = State();
  if (state.BlockCount > 0) {
    Update([](BlockState& held) { --held.BlockCount; });
  } else if (const auto held = std::find_if(state.Lifted.rbegin(), state.Lifted.rend(), std::identity());
             held != state.Lifted.rend()) {
    --*held;
  }
  if (state.BlockCount == 0) ForceRelease();
}

void InputBlockController::ForceRelease() {
  State().OnRelease.OnNext();
  State().BlockCount = 0;
}

Disposable InputBlockController::ForceReleaseTemporary() {
  auto& state = State();
  if (state.BlockCount == 0) return {};
  // A list keeps this iterator valid while other lifts are added or removed, so they can end in
  // any order.
  const auto lifted = state.Lifted.insert(state.Lifted.end(), state.BlockCount);
  ForceRelease();
  return Disposable([&state, lifted] {
    const int count = *lifted;
    state.Lifted.erase(lifted);
    while (state.BlockCount < count) Block();
  });
}

// Counted, so with two dialogues open the blocks take effect again only after both have let go.
Disposable InputBlockController::GiveWayWhileHeld() {
  Update([](BlockState& state) { ++state.GivingWay; });
  return Disposable([] { Update([](BlockState& state) { --state.GivingWay; }); });
}

}  // namespace Pumice
