#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/core/disposable.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

template <class T = void>
class Task;

/// The lifetime of the flow that runs now. In a member coroutine of an object it is the object's `DestroyToken()`; a
/// coroutine that is no object's member takes the lifetime of the flow that called it; outside any flow there is none.
/// The engine's waits end with it, so that `co_await Delay(1)` in a screen's coroutine is cancelled when the screen
/// goes.
CancellationToken CurrentLifetime();
/// `token`, cancelled also when the current flow's lifetime ends.
CancellationToken WithCurrentLifetime(const CancellationToken& token);

/// While it is held, no flow is current, so that what starts belongs to no object: for a service whose flows outlive
/// whoever asks for them, such as a change of scene. Given a lifetime, what starts ends with that instead. It is held
/// across no wait.
class [[nodiscard]] OutsideAnyFlow {
 public:
  OutsideAnyFlow() : OutsideAnyFlow(CancellationToken()) {}
  explicit OutsideAnyFlow(CancellationToken lifetime);
  ~OutsideAnyFlow();
  OutsideAnyFlow(const OutsideAnyFlow&) = delete;
  OutsideAnyFlow& operator=(const OutsideAnyFlow&) = delete;

 private:
  CancellationToken _outer;
};

/// Starts `flow()` as a flow of `owner`, whose waits end when `owner` goes rather than with the current flow: for what
/// a popup hands on to its screen as it closes.
///
///   HideAsync().Forget();
///   StartFlowOf(SceneManager::CurrentScene(), [=] { return SendGiftAsync(music, receiver); }).Forget();
template <class Flow>
auto StartFlowOf(const Ref<Object>& owner, Flow flow) {
  const OutsideAnyFlow within(owner->DestroyToken());
  return flow();
}

namespace Detail {
template <class T>
struct WhileAliveAwaitable;
}

/// Awaits `task`; if the flow's lifetime has ended meanwhile (in a member coroutine: its object has been destroyed),
/// the coroutine ends there as a `co_return` would, its scope guards released and its awaiters continued. A failure of
/// the task is thrown as ever. For what a screen does with a load or an answer once it comes:
///
///   const auto sprite = co_await WhileAlive(ADVAssetLoader::LoadAsync<Sprite>(path));
///   _image->SetSprite(sprite);
///
/// Only a coroutine that returns nothing ends so: one that owes a value says what it gives instead.
template <class T>
Detail::WhileAliveAwaitable<T> WhileAlive(Task<T> task);

namespace Detail {

/// The outcome of a task, shared by everyone who holds or awaits it.
class TaskState : public RefCounted {
 public:
  TaskState();
  /// Reports a failure that nobody has looked at.
  ~TaskState() override;

  bool IsDone() const { return _isDone; }
  /// Ends the task and continues its awaiters, in the order in which they came. Only the first call counts.
  void Finish(std::exception_ptr failure = nullptr) noexcept;
  void Then(Ref<Callback> continuation);
  /// Counts as having seen the failure.
  std::exception_ptr Observe();

 private:
  std::vector<Ref<Callback>> _continuations;
  std::exception_ptr _failure;
  bool _isDone = false;
  bool _isObserved = false;
};

template <class T>
class TaskValue final : public TaskState {
 public:
  std::optional<T> Value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, TaskValue<T>>;

template <class T>
struct SettledAwaiter;

}  // namespace Detail

/// A flow on the main thread. It starts when it is called, can be stored, and can be awaited by any number of callers,
/// each of which continues in the frame in which it ends. The default `Task<>` has already succeeded.
///
/// A member coroutine keeps its object alive. Parameters are taken by value: a reference, a view or a capturing
/// coroutine lambda would dangle at the first wait, so they do not compile.
template <>
class [[nodiscard]] Task<void> {
 public:
  Task() = default;
  explicit Task(Ref<Detail::TaskState> state) : _state(std::move(state)) {}

  static Task Completed() { return {}; }
  static Task Failed(std::exception_ptr failure);
  static Task Canceled();
  /// How many tasks have not ended yet, waits included; for finding a flow that outlives its screen.
  static int RunningCount();

  bool IsCompleted() const;
  bool IsSucceeded() const { return IsCompleted() && !Failure(); }
  bool IsCanceled() const;
  bool IsFaulted() const { return Failure() && !IsCanceled(); }

  /// What ended the task, cancellation included; null while it runs and after success.
  std::exception_ptr Failure() const;
  /// The failure if it is an `E`, else null. Valid as long as the task is.
  template <class E>
  const E* FailureAs() const {
    try {
      if (const auto failure = Failure()) std::rethrow_exception(failure);
    } catch (const E& error) {
      return &error;
    } catch (...) {
    }
    return nullptr;
  }
  /// Throws the failure, or an error if the task still runs.
  void Result() const;

  /// Lets the task run on alone. A failure is reported; a cancellation is not.
  void Forget() const;
  /// Awaits the end without throwing and yields the task itself, since C++ allows no `co_await` in a handler:
  ///
  ///   const auto save = co_await SaveAsync().Settled();
  ///   if (!IsDestroyed()) Redraw();
  ///   save.Result();
  Detail::SettledAwaiter<void> Settled() const;
  /// Runs `action` when the task ends in any way; at once if it has.
  template <class Action>
  void Then(Action action) const {
    ThenCallback(Detail::MakeCallback(std::move(action)));
  }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> awaiter) const;
  void await_resume() const { Result(); }

 protected:
  Ref<Detail::TaskState> _state;

 private:
  void ThenCallback(Ref<Detail::Callback> action) const;
};

/// A task with a result. It converts to `Task<>`.
template <class T>
class [[nodiscard]] Task : public Task<void> {
 public:
  Task() = default;
  explicit Task(Ref<Detail::TaskState> state) : Task<void>(std::move(state)) {}

  static Task FromResult(T value) {
    const auto state = New<Detail::TaskValue<T>>();
    state->Value.emplace(std::move(value));
    state->Finish();
    return Task(state);
  }

  /// A copy of the result; one that cannot be copied is moved out to the first caller.
  T Result() const {
    Task<void>::Result();
    auto& value = *static_cast<Detail::TaskValue<T>&>(*_state).Value;
    if constexpr (std::is_copy_constructible_v<T>) {
      return value;
    } else {
      return std::move(value);
    }
  }
  Detail::SettledAwaiter<T> Settled() const { return {*this}; }

  T await_resume() const { return Result(); }
};

namespace Detail {

template <class T>
struct SettledAwaiter {
  Task<T> Awaited;

  bool await_ready() const { return Awaited.IsCompleted(); }
  void await_suspend(std::coroutine_handle<> awaiter) const { Awaited.await_suspend(awaiter); }
  Task<T> await_resume() const { return Awaited; }
};

template <class T>
struct WhileAliveAwaitable {
  using Value = T;
  Task<T> Awaited;
};
template <class Awaitable>
inline constexpr bool IsWhileAlive = false;
template <class T>
inline constexpr bool IsWhileAlive<WhileAliveAwaitable<T>> = true;

struct Pin {
  const RefCounted* Object = nullptr;
  CancellationToken Lifetime = CurrentLifetime();
};

class PromiseBase {
 public:
  /// Awaiters continue only here, when the coroutine's locals and scope guards are gone.
  ~PromiseBase();

  /// The body runs, and runs again after each wait, with the coroutine's lifetime as the current one.
  struct Entry {
    PromiseBase* Promise;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { Promise->Enter(); }
  };
  struct Exit {
    PromiseBase* Promise;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { Promise->Leave(); }
  };
  template <class Awaiter>
  struct Resumed {
    Awaiter Inner;
    PromiseBase* Promise;
    bool Suspended = false;

    bool await_ready() { return Inner.await_ready(); }
    void await_suspend(std::coroutine_handle<> awaiter) {
      Suspended = true;
      Promise->Leave();
      Inner.await_suspend(awaiter);
    }
    decltype(auto) await_resume() {
      if (Suspended) Promise->Enter();
      return Inner.await_resume();
    }
  };

  /// Resumes the coroutine after `Awaited`, unless its lifetime has ended and nothing is to be thrown: then it is
  /// destroyed where it waits, which ends its task as done.
  template <class T>
  struct ResumedWhileAlive {
    Task<T> Awaited;
    PromiseBase* Promise;
    bool Suspended = false;

    bool await_ready() const { return Awaited.IsCompleted() && !EndsHere(); }
    void await_suspend(std::coroutine_handle<> awaiter) {
      Suspended = true;
      Promise->Leave();
      // The coroutine, and this awaiter in it, may be gone once the continuation has run.
      Awaited.Then([this, awaiter] {
        if (EndsHere()) {
          awaiter.destroy();
        } else {
          awaiter.resume();
        }
      });
    }
    decltype(auto) await_resume() {
      if (Suspended) Promise->Enter();
      return Awaited.await_resume();
    }
    bool EndsHere() const { return Awaited.IsSucceeded() && Promise->_lifetime.IsCancellationRequested(); }
  };

  Entry initial_suspend() noexcept { return {this}; }
  Exit final_suspend() const noexcept { return {const_cast<PromiseBase*>(this)}; }
  void unhandled_exception() noexcept;
  template <class Awaitable>
  auto await_transform(Awaitable&& awaitable) {
    if constexpr (IsWhileAlive<std::decay_t<Awaitable>>) {
      return ResumedWhileAlive<typename std::decay_t<Awaitable>::Value>{awaitable.Awaited, this};
    } else if constexpr (requires { awaitable.operator co_await(); }) {
      return Resumed<decltype(awaitable.operator co_await())>{awaitable.operator co_await(), this};
    } else {
      return Resumed<std::decay_t<Awaitable>>{std::forward<Awaitable>(awaitable), this};
    }
  }

 protected:
  /// Adopts `state`, and pins `self` if there is one. The flow ends with `lifetime`.
  PromiseBase(TaskState* state, const RefCounted* self, CancellationToken lifetime);

  static const RefCounted* Pinnable(const RefCounted* object) { return object; }
  static const RefCounted* Pinnable(const void*) { return nullptr; }
  /// An object's member coroutine lives as long as the object; any other as long as the flow that called it.
  static CancellationToken LifetimeOf(const Object* object) { return const_cast<Object*>(object)->DestroyToken(); }
  static CancellationToken LifetimeOf(const void*);

  Ref<TaskState> _state;

 private:
  void Enter() noexcept;
  void Leave() noexcept;

  RefBase _pin;
  std::exception_ptr _failure;
  CancellationToken _lifetime;
  CancellationToken _outer;
};

template <class T>
class Promise : public PromiseBase {
 public:
  Promise() : Promise(Pin{}) {}
  explicit Promise(Pin pin) : PromiseBase(new TaskValue<T>, pin.Object, pin.Lifetime) {}

  Task<T> get_return_object() const { return Task<T>(_state); }
  void return_value(T value) { static_cast<TaskValue<T>&>(*_state).Value.emplace(std::move(value)); }
  template <class Awaitable>
  auto await_transform(Awaitable&& awaitable) {
    static_assert(!IsWhileAlive<std::decay_t<Awaitable>>,
                  "A coroutine that owes a value cannot end quietly: test IsDestroyed() and say what it gives.");
    return PromiseBase::await_transform(std::forward<Awaitable>(awaitable));
  }
};

template <>
class Promise<void> : public PromiseBase {
 public:
  Promise() : Promise(Pin{}) {}
  explicit Promise(Pin pin) : PromiseBase(new TaskState, pin.Object, pin.Lifetime) {}

  Task<> get_return_object() const { return Task<>(_state); }
  void return_void() const {}
};

template <class T>
inline constexpr bool IsBorrowed = std::is_reference_v<T> || std::is_pointer_v<T>;
template <class Char>
inline constexpr bool IsBorrowed<std::basic_string_view<Char>> = true;
template <class T, size_t Extent>
inline constexpr bool IsBorrowed<std::span<T, Extent>> = true;
template <class T>
inline constexpr bool IsBorrowed<std::initializer_list<T>> = true;

/// The first parameter may be a reference, since it may be the object of a member coroutine.
template <class... Parameters>
inline constexpr bool OutlivesWaits = true;
template <class First, class... Rest>
inline constexpr bool OutlivesWaits<First, Rest...> = (std::is_lvalue_reference_v<First> ||
                                                       !IsBorrowed<First>)&&!(IsBorrowed<Rest> || ...);

/// Checks that object. It has to happen here, because a lambda is still incomplete when its traits are looked up.
template <class T, class Owner>
class MemberPromise : public Promise<T> {
 public:
  template <class... Parameters>
  explicit MemberPromise(Owner& owner, Parameters&...)
      : Promise<T>(Pin{PromiseBase::Pinnable(&owner), PromiseBase::LifetimeOf(&owner)}) {
    Check();
  }
  /// A lambda's promise is not shown its closure.
  MemberPromise() { Check(); }

 private:
  static void Check() {
    static_assert(std::is_base_of_v<RefCounted, Owner> || std::is_empty_v<Owner>,
                  "A coroutine takes its parameters by value, belongs to a reference-counted class if to any, and is "
                  "not a capturing lambda. Write [this] { return DoAsync(value); } instead.");
  }
};

template <class T, class... Parameters>
struct PromiseFor {
  using Type = Promise<T>;
};
template <class T, class Owner, class... Parameters>
struct PromiseFor<T, Owner&, Parameters...> {
  using Type = MemberPromise<T, Owner>;
};

/// The untyped part of `TaskCompletionSource`.
class CompletionBase {
 public:
  bool IsCompleted() const;
  bool TrySetFailure(std::exception_ptr failure) const;
  bool TrySetCanceled() const;

 protected:
  explicit CompletionBase(Ref<TaskState> state);
  CompletionBase(const CompletionBase& other);
  CompletionBase& operator=(const CompletionBase& other);

  const Ref<TaskState>& State() const;

 private:
  class Handle;

  void EndWithOwner();

  Ref<Handle> _handle;
};

}  // namespace Detail

inline Detail::SettledAwaiter<void> Task<void>::Settled() const { return {*this}; }

template <class T>
Detail::WhileAliveAwaitable<T> WhileAlive(Task<T> task) {
  return {std::move(task)};
}

/// A task that is ended by hand. Copies share it. It is cancelled when the last copy goes, or when the object that
/// has it as a member is destroyed, so that nobody waits for ever.
template <class T = void>
class TaskCompletionSource : public Detail::CompletionBase {
 public:
  TaskCompletionSource() : CompletionBase(New<Detail::StateOf<T>>()) {}

  Task<T> GetTask() const { return Task<T>(State()); }

  /// False when the task had already ended.
  template <class... Value>
  bool TrySetResult(Value&&... value) const {
    if (IsCompleted()) return false;
    if constexpr (!std::is_void_v<T>) {
      static_cast<Detail::TaskValue<T>&>(*State()).Value.emplace(std::forward<Value>(value)...);
    }
    State()->Finish();
    return true;
  }
};

}  // namespace Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...> {
  static_assert(Engine::Detail::OutlivesWaits<Parameters...>,
                "A coroutine takes its parameters by value: a reference, pointer or view dangles after a wait.");
  using promise_type = typename Engine::Detail::PromiseFor<T, Parameters...>::Type;
};
