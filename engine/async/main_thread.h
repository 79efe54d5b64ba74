#pragma once

#include <chrono>
#include <functional>

#include "engine/async/task.h"

namespace Engine {

/// The one ordered queue through which other threads reach the game.
namespace MainThread {

/// Runs `action` at the start of the next frame, after everything posted before it. Any thread may call this.
void Post(std::function<void()> action);
/// Runs what has been posted. The frame loop calls this.
void RunPosted();

/// Says that another thread is working on something it will post. Dispose it, on any thread, after posting. A run on
/// virtual time uses this to avoid racing through time-outs while a real transfer is under way.
Disposable ExpectPost();
bool IsExpectingPost();
/// Blocks until something has been posted, nothing is expected any more, or the time is up. True in the first case.
bool WaitForPost(std::chrono::milliseconds limit);
/// Keeps posts waiting until the result is disposed, as a slow network or disk would.
Disposable HoldPosts();

}  // namespace MainThread

namespace Detail {
void RunOnWorker(Ref<Callback> work, Ref<TaskState> state);
}

/// Runs `job` on a worker thread and tells nobody when it ends: whoever needs its result waits for it on their own.
/// It must touch no scene object.
void RunInBackground(std::function<void()> job);

/// Runs `work` on a worker thread and ends with its result on the main thread. It must touch no scene object.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> RunOnWorker(Work work) {
  const auto state = New<Detail::StateOf<Result>>();
  auto job = [state = state.Get(), work = std::move(work)]() mutable {
    if constexpr (std::is_void_v<Result>) {
      static_cast<void>(state);
      work();
    } else {
      state->Value.emplace(work());
    }
  };
  Detail::RunOnWorker(Detail::MakeCallback(std::move(job)), state);
  return Task<Result>(state);
}

}  // namespace Engine
