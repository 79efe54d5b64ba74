/*
 * Holds the outcome of tasks, continues whoever awaits them, and tracks the lifetime of the flow
 * that is running. A coroutine's promise swaps its own lifetime in while the body runs and out
 * while it waits, and finishes the shared state from its destructor. A completion source finishes
 * the same kind of state by hand. A state finishes once, and its continuations run inside that
 * call.
 */
#include "engine/async/task.h"

#include <atomic>

#include "engine/async/main_thread.h"
#include "engine/core/failures.h"
#include "engine/core/object.h"

namespace Engine {
namespace {

thread_local CancellationToken currentLifetime;
std::atomic<int> runningTasks = 0;

}  // namespace

CancellationToken CurrentLifetime() { return currentLifetime; }

CancellationToken WithCurrentLifetime(const CancellationToken& token) { return token.Or(currentLifetime); }

OutsideAnyFlow::OutsideAnyFlow(CancellationToken lifetime)
    : _outer(std::exchange(currentLifetime, std::move(lifetime))) {}

OutsideAnyFlow::~OutsideAnyFlow() { currentLifetime = std::move(_outer); }

namespace Detail {

TaskState::TaskState() { ++runningTasks; }

TaskState::~TaskState() {
  // A state dropped without ever finishing still has to leave the count.
  if (!_isDone) --runningTasks;
  if (_failure && !_isObserved) Failures::Report(_failure);
}

void TaskState::Finish(std::exception_ptr failure) noexcept {
  if (std::exchange(_isDone, true)) return;
  --runningTasks;
  // A continuation may release the last outside reference to this state. As the task is already
  // marked done, a continuation added during the loop runs at once rather than joining the list.
  const Ref<TaskState> pin = this;
  _failure = std::move(failure);
  for (const auto& continuation : std::exchange(_continuations, {})) {
    Failures::Contain([&] { continuation->Invoke(); });
  }
}

void TaskState::Then(Ref<Callback> continuation) {
  if (_isDone) {
    continuation->Invoke();
  } else {
    _continuations.push_back(std::move(continuation));
  }
}

std::exception_ptr TaskState::Observe() {
  // Looking at a task that still runs does not count, so a failure that comes later is still
  // reported if nobody looks again.
  _isObserved |= _isDone;
  return _failure;
}

PromiseBase::PromiseBase(TaskState* state, const RefCounted* self, CancellationToken lifetime)
    : _state(state), _pin(const_cast<RefCounted*>(self)), _lifetime(std::move(lifetime)) {
  // The new state arrives with a reference of its own and _state has added another; dropping the
  // first leaves the promise's as the one that counts.
  state->RemoveReference();
}

CancellationToken PromiseBase::LifetimeOf(const void*) { return currentLifetime; }

// The lifetime found here is put back by Leave. When flow A calls flow B, B saves A's lifetime,
// and A has it again as soon as B first waits or ends.
void PromiseBase::Enter() noexcept { _outer = std::exchange(currentLifetime, _lifetime); }

void PromiseBase::Leave() noexcept { currentLifetime = std::exchange(_outer, {}); }

// Also reached when a waiting coroutine is destroyed; _failure is then null and the task ends as a
// success. The pinned object is still held while the awaiters run, because members go after this
// body.
PromiseBase::~PromiseBase() { _state->Finish(std::move(_failure)); }

void PromiseBase::unhandled_exception() noexcept { _failure = std::current_exception(); }

// Shared by the copies of a source but not by its tasks, so its destructor runs when the last copy
// goes, even while awaiters keep the state alive.
class CompletionBase::Handle : public RefCounted {
 public:
  explicit Handle(Ref<TaskState> state) : State(std::move(state)) {}
  ~Handle() override {
    // Awaiters must not run in the middle of whichever destructor dropped the source.
    if (!State->IsDone()) MainThread::Post([state = State] { state->Finish(Task<>::Canceled().Failure()); });
  }

  const Ref<TaskState> State;
};

CompletionBase::CompletionBase(Ref<TaskState> state) : _handle(New<Handle>(std::move(state))) { EndWithOwner(); }

CompletionBase::CompletionBase(const CompletionBase& other) : _handle(other._handle) { EndWithOwner(); }

CompletionBase& CompletionBase::operator=(const CompletionBase& other) {
  _handle = other._handle;
  EndWithOwner();
  return *this;
}

void CompletionBase::EndWithOwner() {
  Object* owner = Object::Containing(this);
  if (!owner) return;
  // The reference is weak so that the owner does not count as a copy: dropping the last source
  // still cancels the task while the owner lives on.
  owner->Keep(Disposable([weakHandle = Weak<Handle>(_handle)] {
    if (const auto handle = weakHandle.Lock()) handle->State->Finish(Task<>::Canceled().Failure());
  }));
}

const Ref<TaskState>& CompletionBase::State() const { return _handle->State; }

bool CompletionBase::IsCompleted() const { return State()->IsDone(); }

bool CompletionBase::TrySetFailure(std::exception_ptr failure) const {
  if (IsCompleted()) return false;
  State()->Finish(std::move(failure));
  return true;
}

bool CompletionBase::TrySetCanceled() const { return TrySetFailure(std::make_exception_ptr(OperationCanceled())); }

}  // namespace Detail

Task<> Task<>::Failed(std::exception_ptr failure) {
  const auto state = New<Detail::TaskState>();
  state->Finish(std::move(failure));
  return Task(state);
}

Task<> Task<>::Canceled() { return Failed(std::make_exception_ptr(OperationCanceled())); }

int Task<>::RunningCount() { return runningTasks; }

bool Task<>::IsCompleted() const { return !_state || _state->IsDone(); }

bool Task<>::IsCanceled() const {
  // Asking marks the failure of an ended task as seen, so the state's destructor will no longer
  // report it.
  const auto failure = Failure();
  return failure && Failures::IsCancellation(failure);
}

std::exception_ptr Task<>::Failure() const { return _state ? _state->Observe() : nullptr; }

void Task<>::Result() const {
  if (!IsCompleted()) throw InvalidOperationError("The task has not ended yet");
  if (const auto failure = Failure()) std::rethrow_exception(failure);
}

void Task<>::Forget() const {
  if (!_state) return;
  // The state stores this continuation, so an owning reference would make it hold itself until it
  // finishes.
  Then([state = _state.Get()] {
    if (const auto failure = state->Observe()) Failures::Report(failure);
  });
}

void Task<>::ThenCallback(Ref<Detail::Callback> action) const {
  if (_state) {
    _state->Then(std::move(action));
  } else {
    action->Invoke();
  }
}

void Task<>::await_suspend(std::coroutine_handle<> awaiter) const {
  Then([awaiter] { awaiter.resume(); });
}

}  // namespace Engine
