/*
 * Turns conditions into tasks that the frame loop completes. PollUntil hangs a Poll on one phase
 * of the loop, and the Poll finishes the task's state once its condition holds or throws, or the
 * token is cancelled; the frame and time waits differ mainly in the condition they pass. WhenAll
 * and WhenAny do no polling: they attach a continuation to each task, and the continuations settle
 * one completion source between them.
 */
#include "engine/async/waits.h"

namespace Engine {
namespace {

/// Tests a condition each time its phase comes round.
template <class Condition>
class Poll final : public Detail::Listener {
 public:
  Poll(Condition condition, CancellationToken token) : _condition(std::move(condition)), _token(std::move(token)) {}

  const Ref<Detail::TaskState> State = New<Detail::TaskState>();

 private:
  // Cancellation is tested before the condition, so a cancelled wait does not run it again. An
  // exception from the condition ends the wait and becomes the task's failure.
  void OnNext(const void*) override {
    std::exception_ptr failure;
    try {
      _token.ThrowIfCancellationRequested();
      if (!_condition()) return;
    } catch (...) {
      failure = std::current_exception();
    }
    // Stops listening before finishing, so that nothing run by the finish finds this condition
    // still being polled.
    Stop();
    State->Finish(failure);
  }

  Condition _condition;
  CancellationToken _token;
};

template <class Condition>
Task<> PollUntil(Phase phase, CancellationToken token, Condition condition) {
  token = WithCurrentLifetime(token);
  if (token.IsCancellationRequested()) return Task<>::Canceled();
  const auto poll = New<Poll<Condition>>(std::move(condition), std::move(token));
  FrameLoop::Every(phase).Listen(poll);
  return Task<>(poll->State);
}

}  // namespace

Task<> Yield(Phase phase, CancellationToken token) {
  return PollUntil(phase, std::move(token), [] { return true; });
}

Task<> NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

Task<> DelayFrames(int count, CancellationToken token) {
  // The due frame is fixed at the call. With count 1 in frame 10 it is 11, so an update still to
  // come in frame 10 does not end the wait.
  return PollUntil(Phase::Update, std::move(token),
                   [due = Time::FrameCount() + count] { return Time::FrameCount() >= due; });
}

Task<> Delay(float seconds, CancellationToken token) { return Delay(seconds, Clock::Scaled, std::move(token)); }

Task<> Delay(float seconds, Clock clock, CancellationToken token) {
  return PollUntil(Phase::Update, std::move(token),
                   [clock, due = Time::Now(clock) + seconds] { return Time::HasReached(due, clock); });
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return PollUntil(Phase::Update, std::move(token), std::move(condition));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
  return PollUntil(Phase::Update, std::move(token), [condition = std::move(condition)] { return !condition(); });
}

Task<> WaitUntilCanceled(CancellationToken token) {
  const TaskCompletionSource<> canceled;
  const auto registration = token.Register([canceled] { canceled.TrySetResult(); });
  const auto ended = CurrentLifetime().Register([canceled] { canceled.TrySetCanceled(); });
  co_await canceled.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  // With no task there would be no continuation to complete the source, and the wait would never
  // end.
  if (tasks.empty()) return {};
  const TaskCompletionSource<> all;
  const auto running = std::make_shared<size_t>(tasks.size());
  for (const auto& task : tasks) {
    task.Then([all, running, task] {
      // A later failure stays unobserved, and so gets reported.
      if (all.IsCompleted()) return;
      if (const auto failure = task.Failure()) {
        all.TrySetFailure(failure);
      } else if (--*running == 0) {
        all.TrySetResult();
      }
    });
  }
  return all.GetTask();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  if (tasks.empty()) throw ArgumentError("WhenAny needs at least one task");
  const TaskCompletionSource<int> first;
  for (int index = 0; const auto& task : tasks) {
    // Each continuation keeps its own position, so if the second task ends first the result is 1.
    task.Then([first, task, index = index++] {
      if (first.IsCompleted()) return;
      if (const auto failure = task.Failure()) {
        first.TrySetFailure(failure);
      } else {
        first.TrySetResult(index);
      }
    });
  }
  return first.GetTask();
}

}  // namespace Engine
