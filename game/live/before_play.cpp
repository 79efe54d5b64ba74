#include "game/live/before_play.h"

#include <chrono>
#include <deque>

#include "engine/async/frame_loop.h"

namespace Game {
namespace {

/// Well within a frame of an animation, which is what the frames of the opening are.
constexpr std::chrono::microseconds WorkTimeAFrame{750};

/// In small pieces, so that a frame can stop between any two.
std::deque<std::function<void()>>& Queue() {
  static auto& queue = *new std::deque<std::function<void()>>;
  return queue;
}

void DoNext() {
  const auto work = std::move(Queue().front());
  Queue().pop_front();
  work();
}

}  // namespace

void DoBeforePlay(std::function<void()> work) { Queue().push_back(std::move(work)); }

void DoQueuedWorkOverFrames(const Ref<Object>& owner) {
  FrameLoop::Every(Phase::Update).Subscribe(owner, [] {
    const auto end = std::chrono::steady_clock::now() + WorkTimeAFrame;
    while (!Queue().empty() && std::chrono::steady_clock::now() < end) DoNext();
  });
}

void DoQueuedWork() {
  while (!Queue().empty()) DoNext();
}

}  // namespace Game
