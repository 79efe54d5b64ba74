#pragma once

#include <optional>
#include <utility>

#include "engine/async/task.h"
#include "engine/core/disposable.h"
#include "engine/core/object.h"

namespace Engine {

/// The value of a stream that only says that something happened.
struct Unit {
  bool operator==(const Unit&) const = default;
};

/// Listens until it is disposed.
using Subscription = Disposable;

namespace Detail {

/// The receiving end of a stream. Streams drop a listener once it says that it has stopped.
class Listener : public Callback {
 public:
  void Next(const void* value) noexcept;
  void Complete() noexcept;
  void Stop() noexcept;
  virtual bool IsStopped() const { return _isStopped; }

  /// Disposing a subscription stops its listener.
  void Invoke() final { Stop(); }
  /// Keeps `owner` alive during each call, and stops when it is destroyed.
  void BindTo(const Ref<Object>& owner);

 protected:
  virtual void OnNext(const void* value) = 0;
  virtual void OnCompleted() {}
  /// Lets go of what the listener has captured. Never runs during `OnNext`.
  virtual void Release() {}

 private:
  WeakBase _owner;
  int _depth = 0;
  bool _hasOwner = false;
  bool _isStopped = false;
};

class Stream : public RefCounted {
 public:
  virtual void Listen(const Ref<Listener>& listener) = 0;
};

/// A listener that feeds another.
class Relay : public Listener {
 public:
  explicit Relay(Ref<Listener> downstream) : _downstream(std::move(downstream)) {}
  bool IsStopped() const override { return Listener::IsStopped() || _downstream->IsStopped(); }

 protected:
  void OnCompleted() override { _downstream->Complete(); }

  const Ref<Listener> _downstream;
};

/// Calls `function` with the value, or without if it takes none.
template <class Function, class T>
decltype(auto) CallWith(Function& function, const T& value) {
  if constexpr (std::is_invocable_v<Function&, const T&>) {
    return function(value);
  } else {
    return function();
  }
}

template <class T, class Function>
class Handler final : public Listener {
 public:
  explicit Handler(Function&& function) : _function(static_cast<Function&&>(function)) {}
  ~Handler() override { Release(); }

  /// What the handler starts ends with this.
  CancellationToken Lifetime;

 private:
  void OnNext(const void* value) override {
    const OutsideAnyFlow within(Lifetime);
    const T& typed = *static_cast<const T*>(value);
    if constexpr (std::is_base_of_v<Task<>, std::decay_t<decltype(CallWith(_function, typed))>>) {
      CallWith(_function, typed).Forget();
    } else {
      CallWith(_function, typed);
    }
  }
  void Release() override {
    if (std::exchange(_isHeld, false)) _function.~Function();
  }

  union {
    Function _function;
  };
  bool _isHeld = true;
};

/// An operator: every subscription gets its own copy of `Step`, which sees each value and the listener downstream.
template <class T, class Step>
class Lifted final : public Stream {
 public:
  Lifted(Ref<Stream> source, Step step) : _source(std::move(source)), _step(std::move(step)) {}
  void Listen(const Ref<Listener>& listener) override { _source->Listen(New<Stage>(listener, _step)); }

 private:
  class Stage final : public Relay {
   public:
    Stage(const Ref<Listener>& downstream, const Step& step) : Relay(downstream), _step(step) {}

   private:
    void OnNext(const void* value) override { _step(*static_cast<const T*>(value), *_downstream); }
    Step _step;
  };

  Ref<Stream> _source;
  Step _step;
};

/// The untyped part of `Observable`.
class ObservableBase {
 public:
  ObservableBase() = default;
  explicit ObservableBase(Ref<Stream> stream) : _stream(std::move(stream)) {}

  void Listen(const Ref<Listener>& listener) const;

 protected:
  /// Both adopt `listener`.
  Subscription Attach(Listener* listener) const;
  void Attach(Listener* listener, const Ref<Object>& owner) const;

  /// Ends `state` after `store` has been given the first value.
  void AwaitFirst(Ref<TaskState> state, void (*store)(TaskState&, const void*), const CancellationToken& token) const;

  Ref<Stream> Skipping(int count) const;
  Ref<Stream> Taking(int count) const;
  Ref<Stream> TakingUntil(const ObservableBase& end) const;
  Ref<Stream> MergedWith(const ObservableBase& other) const;

  Ref<Stream> _stream;
};

}  // namespace Detail

/// A stream of values on the main thread. Listeners may come and go during dispatch; one that throws is reported and
/// does not disturb the others. The default stream is silent.
///
///   _closeButton->OnClick().Subscribe(this, [this] { return HideAsync(); });
template <class T = Unit>
class Observable : public Detail::ObservableBase {
 public:
  using Element = T;
  using ObservableBase::ObservableBase;

  /// Calls `handler` until `owner` is destroyed. The handler may take the value or nothing; a task that it returns
  /// runs on alone. What it starts is a flow of `owner`, and its waits end with it.
  template <class Handler>
  void Subscribe(const Ref<Object>& owner, Handler handler) const {
    auto* listener = new Detail::Handler<T, Handler>(std::move(handler));
    listener->Lifetime = owner->DestroyToken();
    Attach(listener, owner);
  }
  /// Calls `handler` until the result is disposed.
  template <class Handler>
  Subscription Subscribe(Handler handler) const {
    return Attach(new Detail::Handler<T, Handler>(std::move(handler)));
  }

  /// The first value that a new subscriber gets. Cancelled if the stream ends without one, or the current flow's
  /// lifetime ends first.
  Task<T> FirstAsync(const CancellationToken& token = {}) const {
    const auto state = New<Detail::TaskValue<T>>();
    const auto store = [](Detail::TaskState& target, const void* value) {
      static_cast<Detail::TaskValue<T>&>(target).Value.emplace(*static_cast<const T*>(value));
    };
    AwaitFirst(state, store, token);
    return Task<T>(state);
  }

  template <class Predicate>
  Observable Where(Predicate predicate) const {
    return Lift<T>([predicate](const T& value, Detail::Listener& out) mutable {
      if (Detail::CallWith(predicate, value)) out.Next(&value);
    });
  }
  template <class Selector>
  auto Select(Selector selector) const {
    using Result = std::decay_t<decltype(Detail::CallWith(selector, std::declval<const T&>()))>;
    return Lift<Result>([selector](const T& value, Detail::Listener& out) mutable {
      const Result result = Detail::CallWith(selector, value);
      out.Next(&result);
    });
  }
  /// The same events without their values.
  Observable<> AsUnit() const {
    return Select([] { return Unit{}; });
  }
  /// Each value from the second on, as (previous, current).
  auto Pairwise() const {
    return Lift<std::pair<T, T>>([last = std::optional<T>()](const T& value, Detail::Listener& out) mutable {
      if (const auto previous = std::exchange(last, value)) {
        const std::pair<T, T> pair(*previous, value);
        out.Next(&pair);
      }
    });
  }
  Observable DistinctUntilChanged() const {
    return Lift<T>([last = std::optional<T>()](const T& value, Detail::Listener& out) mutable {
      if (last && *last == value) return;
      last.emplace(value);
      out.Next(&value);
    });
  }
  Observable Skip(int count) const { return Observable(Skipping(count)); }
  Observable Take(int count) const { return Observable(Taking(count)); }
  Observable First() const { return Take(1); }
  Observable TakeUntil(const ObservableBase& end) const { return Observable(TakingUntil(end)); }
  Observable Merge(const Observable& other) const { return Observable(MergedWith(other)); }

 private:
  template <class Result, class Step>
  Observable<Result> Lift(Step step) const {
    if (!_stream) return {};
    return Observable<Result>(New<Detail::Lifted<T, Step>>(_stream, std::move(step)));
  }
};

}  // namespace Engine
