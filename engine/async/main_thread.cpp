/*
 * Carries work between the main thread and three worker threads. A job goes into the pool's queue,
 * a worker runs it outside the lock, and anything meant for the game comes back through the
 * mailbox, which the main thread empties in order. Beside the posts, the mailbox counts the
 * results still expected, so that a caller can block until one arrives or none is left to come.
 */
#include "engine/async/main_thread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/failures.h"

namespace Engine {
namespace {

struct Mailbox {
  std::mutex Mutex;
  std::condition_variable Changed;
  std::vector<std::function<void()>> Posted;
  int Expected = 0;
  /// Only the main thread touches this.
  int Holds = 0;
};

// Never freed: other threads may still post while the process ends.
Mailbox& TheMailbox() {
  static auto& mailbox = *new Mailbox;
  return mailbox;
}

class WorkerPool {
 public:
  WorkerPool() {
    for (int worker = 0; worker < WorkerCount; ++worker) std::thread([this] { Serve(); }).detach();
  }

  void Add(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _hasJob.notify_one();
  }

 private:
  static constexpr int WorkerCount = 3;

  [[noreturn]] void Serve() {
    while (true) {
      std::unique_lock lock(_mutex);
      _hasJob.wait(lock, [this] { return !_jobs.empty(); });
      const auto job = std::move(_jobs.front());
      _jobs.pop_front();
      lock.unlock();
      // A job must not throw: nothing catches here, and an exception that leaves a thread's
      // function terminates the process.
      job();
    }
  }

  std::mutex _mutex;
  std::condition_variable _hasJob;
  std::deque<std::function<void()>> _jobs;
};

void AddExpected(int change) {
  auto& mailbox = TheMailbox();
  const std::lock_guard lock(mailbox.Mutex);
  mailbox.Expected += change;
  mailbox.Changed.notify_all();
}

// Never freed: its workers live until the process ends.
WorkerPool& Workers() {
  static auto& pool = *new WorkerPool;
  return pool;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
  auto& mailbox = TheMailbox();
  const std::lock_guard lock(mailbox.Mutex);
  mailbox.Posted.push_back(std::move(action));
  mailbox.Changed.notify_all();
}

void MainThread::RunPosted() {
  auto& mailbox = TheMailbox();
  if (mailbox.Holds > 0) return;
  std::unique_lock lock(mailbox.Mutex);
  // Takes the whole batch and runs it unlocked, since an action that posts needs the same mutex.
  // What it posts lands in the emptied list and waits for the next call.
  const auto posted = std::exchange(mailbox.Posted, {});
  lock.unlock();
  for (const auto& action : posted) Failures::Contain(action);
}

Disposable MainThread::ExpectPost() {
  AddExpected(1);
  return Disposable([] { AddExpected(-1); });
}

bool MainThread::IsExpectingPost() {
  auto& mailbox = TheMailbox();
  const std::lock_guard lock(mailbox.Mutex);
  return mailbox.Expected > 0;
}

bool MainThread::WaitForPost(std::chrono::milliseconds limit) {
  auto& mailbox = TheMailbox();
  if (mailbox.Holds > 0) return false;
  std::unique_lock lock(mailbox.Mutex);
  // With Expected at 1 and nothing posted this sleeps; a post ends it with true, while a drop to 0
  // without a post ends it with false.
  mailbox.Changed.wait_for(lock, limit, [&] { return !mailbox.Posted.empty() || mailbox.Expected == 0; });
  return !mailbox.Posted.empty();
}

Disposable MainThread::HoldPosts() {
  ++TheMailbox().Holds;
  return Disposable([] { --TheMailbox().Holds; });
}

void RunInBackground(std::function<void()> job) { Workers().Add(std::move(job)); }

void Detail::RunOnWorker(Ref<Callback> work, Ref<TaskState> state) {
  // Counted before the job is queued, so that the result is already expected when this call
  // returns.
  AddExpected(1);
  Workers().Add([work = std::move(work), state = std::move(state)]() mutable {
    std::exception_ptr failure;
    try {
      work->Invoke();
    } catch (...) {
      failure = std::current_exception();
    }
    // What the work captured is released on the main thread too.
    MainThread::Post([work = std::move(work), state = std::move(state), failure] { state->Finish(failure); });
    // Must follow the post: in the other order a waiter could see nothing posted and nothing
    // expected, and give up just before the result arrives.
    AddExpected(-1);
  });
}

}  // namespace Engine
