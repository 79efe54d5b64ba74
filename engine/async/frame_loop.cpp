#include "engine/async/frame_loop.h"

#include <array>

#include "engine/async/main_thread.h"
#include "engine/core/failures.h"
#include "engine/reactive/subject.h"

namespace Engine {
namespace {

// After a stall, scaled time moves on by no more than this, so that animations do not jump to their ends.
constexpr float LongestScaledStep = 1.0f / 3;

struct PhaseWork {
  std::vector<void (*)()> Systems;
  Subject<> Listeners;
};

auto& Phases() {
  static auto& phases = *new std::array<PhaseWork, static_cast<size_t>(Phase::EndOfFrame) + 1>;
  return phases;
}

}  // namespace

void FrameLoop::Step(float seconds) {
  ++Time::_frameCount;
  Time::_unscaledDelta = seconds;
  Time::_delta = std::min(seconds, LongestScaledStep) * Time::_timeScale;
  Time::_unscaledNow += Time::_unscaledDelta;
  Time::_now += Time::_delta;

  MainThread::RunPosted();
  for (auto& phase : Phases()) {
    for (const auto run : phase.Systems) Failures::Contain(run);
    phase.Listeners.OnNext();
  }
}

Observable<> FrameLoop::Every(Phase phase) { return Phases()[static_cast<size_t>(phase)].Listeners; }

FrameLoop::System::System(Phase phase, void (*run)()) { Phases()[static_cast<size_t>(phase)].Systems.push_back(run); }

}  // namespace Engine
