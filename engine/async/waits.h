#pragma once

#include <functional>

#include "engine/async/frame_loop.h"
#include "engine/async/task.h"
#include "engine/core/array.h"

// Waits on the frame loop. A wait whose token is cancelled ends as cancelled the next time it is due to be tested. Each
// also ends with the current flow's lifetime (`CurrentLifetime`): in a member coroutine, when its object is destroyed.
namespace Engine {

/// Until `phase` next comes round, which may be later in this frame.
Task<> Yield(Phase phase = Phase::Update, CancellationToken token = {});
/// Until the update of a later frame.
Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int count, CancellationToken token = {});
Task<> Delay(float seconds, CancellationToken token = {});
Task<> Delay(float seconds, Clock clock, CancellationToken token = {});

/// Tests `condition` once a frame, first at the next update.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});
/// Succeeds when `token` is cancelled; is cancelled itself when the current flow's lifetime ends first.
Task<> WaitUntilCanceled(CancellationToken token);
/// Succeeds when `object` is destroyed, as `WaitUntilCanceled`.
inline Task<> WaitUntilDestroyed(const Ref<Object>& object) { return WaitUntilCanceled(object->DestroyToken()); }

/// Succeeds when all have; fails as soon as one does.
Task<> WhenAll(std::vector<Task<>> tasks);
template <std::derived_from<Task<>>... Tasks>
Task<> WhenAll(Tasks... tasks) {
  return WhenAll(std::vector<Task<>>{tasks...});
}
/// The results in the order of the tasks.
template <class T>
auto WhenAll(Array<Task<T>> tasks) -> Task<std::conditional_t<std::is_void_v<T>, void, Array<T>>> {
  co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
  if constexpr (!std::is_void_v<T>) co_return tasks.Select([](const Task<T>& task) { return task.Result(); });
}

/// The index of the first to end, or its failure. The others run on.
Task<int> WhenAny(std::vector<Task<>> tasks);
template <std::derived_from<Task<>>... Tasks>
Task<int> WhenAny(Tasks... tasks) {
  return WhenAny(std::vector<Task<>>{tasks...});
}
template <class T>
Task<int> WhenAny(const Array<Task<T>>& tasks) {
  return WhenAny(std::vector<Task<>>(tasks.begin(), tasks.end()));
}

/// Stops waiting for `task` when the token is cancelled, or the current flow's lifetime ends. The task itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token = {}) {
  const TaskCompletionSource<> ended;
  const auto registration = WithCurrentLifetime(token).Register([ended] { ended.TrySetCanceled(); });
  task.Then([ended] { ended.TrySetResult(); });
  co_await ended.GetTask();
  co_return task.Result();
}

}  // namespace Engine
