/*
 * Delivers values from streams to listeners and builds the untyped operators behind Observable.
 * Listener guards each call, so that a handler may stop itself, and lets go of captures once no
 * call is running. An operator wraps the listener in a Pass and hands that to its source; counters
 * are made anew for each subscription.
 */
#include "engine/reactive/observable.h"

#include "engine/core/failures.h"
#include "engine/reactive/create.h"

namespace Engine::Detail {
namespace {

/// Passes values on unchanged. `Gate` says for each whether it goes through; `End` sees the end of the stream.
template <class Gate, class End>
class Pass final : public Relay {
 public:
  Pass(const Ref<Listener>& downstream, Gate gate, End end) : Relay(downstream), _gate(gate), _end(end) {}

 private:
  void OnNext(const void* value) override { _gate(value, *_downstream); }
  void OnCompleted() override { _end(*_downstream); }

  Gate _gate;
  End _end;
};

constexpr auto PassValue = [](const void* value, Listener& out) { out.Next(value); };
constexpr auto PassEnd = [](Listener& out) { out.Complete(); };

template <class Gate, class End>
Ref<Listener> MakePass(const Ref<Listener>& downstream, Gate gate, End end) {
  return New<Pass<Gate, End>>(downstream, gate, end);
}

class FirstValue final : public Listener {
 public:
  FirstValue(Ref<TaskState> state, void (*store)(TaskState&, const void*)) : _state(std::move(state)), _store(store) {}

  Disposable Cancellation;

 private:
  void OnNext(const void* value) override {
    // Stops first, so that neither another value nor a cancellation can finish the task twice.
    Stop();
    _store(*_state, value);
    _state->Finish();
  }
  void OnCompleted() override { _state->Finish(std::make_exception_ptr(OperationCanceled())); }
  // The registration holds this listener and the listener holds the registration; disposing it
  // breaks the cycle.
  void Release() override { Cancellation.Dispose(); }

  Ref<TaskState> _state;
  void (*_store)(TaskState&, const void*);
};

// A listener made by `new` already has one reference. The Ref adds a second, and dropping the
// first leaves the Ref as its owner.
Ref<Listener> Adopt(Listener* listener) {
  Ref<Listener> result = listener;
  listener->RemoveReference();
  return result;
}

}  // namespace

void Listener::Next(const void* value) noexcept {
  if (_isStopped) return;
  if (_hasOwner && !_owner) return Stop();
  // The handler may drop the last other reference to the listener or its owner, so both are held
  // during the call.
  const RefBase self(this), owner(_owner.Untyped());
  ++_depth;
  Failures::Contain([&] { OnNext(value); });
  // A handler that stops its own listener runs at depth 1, so Stop leaves the release to this
  // line.
  if (--_depth == 0 && _isStopped) Release();
}

void Listener::Complete() noexcept {
  if (_isStopped) return;
  const RefBase self(this);
  // At depth 0 this releases before OnCompleted runs, so OnCompleted must not use what Release
  // lets go of.
  Stop();
  Failures::Contain([&] { OnCompleted(); });
}

void Listener::Stop() noexcept {
  if (!std::exchange(_isStopped, true) && _depth == 0) Release();
}

void Listener::BindTo(const Ref<Object>& owner) {
  _owner.Assign(owner.Untyped());
  // Tells an owner that has died from one that was never set, as `_owner` is empty in both cases.
  _hasOwner = true;
  owner->Keep(Disposable(Ref<Callback>(this)));
}

void ObservableBase::Listen(const Ref<Listener>& listener) const {
  if (_stream && !listener->IsStopped()) _stream->Listen(listener);
}

Subscription ObservableBase::Attach(Listener* listener) const {
  const auto adopted = Adopt(listener);
  Listen(adopted);
  return Subscription(Ref<Callback>(adopted));
}

void ObservableBase::Attach(Listener* listener, const Ref<Object>& owner) const {
  const auto adopted = Adopt(listener);
  adopted->BindTo(owner);
  Listen(adopted);
}

void ObservableBase::AwaitFirst(Ref<TaskState> state, void (*store)(TaskState&, const void*),
                                const CancellationToken& token) const {
  const auto listener = New<FirstValue>(std::move(state), store);
  listener->Cancellation = WithCurrentLifetime(token).Register([listener] { listener->Complete(); });
  Listen(listener);
}

Ref<Stream> ObservableBase::Skipping(int count) const {
  return MakeStream([source = *this, count](const Ref<Listener>& listener) {
    const auto gate = [left = count](const void* value, Listener& out) mutable {
      if (left > 0) {
        --left;
      } else {
        out.Next(value);
      }
    };
    source.Listen(MakePass(listener, gate, PassEnd));
  });
}

Ref<Stream> ObservableBase::Taking(int count) const {
  return MakeStream([source = *this, count](const Ref<Listener>& listener) {
    if (count <= 0) return listener->Complete();
    const auto gate = [left = count](const void* value, Listener& out) mutable {
      if (left == 0) return;
      // Counted before the value is passed on: with a count of 1, a value sent from within that
      // call finds 0 left and is dropped.
      const bool isLast = --left == 0;
      out.Next(value);
      if (isLast) out.Complete();
    };
    source.Listen(MakePass(listener, gate, PassEnd));
  });
}

Ref<Stream> ObservableBase::TakingUntil(const ObservableBase& end) const {
  return MakeStream([source = *this, end](const Ref<Listener>& listener) {
    // Heard first, so that an end that comes at once leaves a stopped listener, which the source
    // then skips. An end stream that completes without a value changes nothing.
    end.Listen(MakePass(
        listener, [](const void*, Listener& out) { out.Complete(); }, [](Listener&) {}));
    source.Listen(listener);
  });
}

Ref<Stream> ObservableBase::MergedWith(const ObservableBase& other) const {
  if (!_stream) return other._stream;
  return MakeStream([first = *this, other](const Ref<Listener>& listener) {
    // Each Pass copies `end`, so the count is shared: the first completion leaves 1, and the
    // second completes the listener.
    const auto end = [open = std::make_shared<int>(2)](Listener& out) {
      if (--*open == 0) out.Complete();
    };
    first.Listen(MakePass(listener, PassValue, end));
    other.Listen(MakePass(listener, PassValue, end));
  });
}

}  // namespace Engine::Detail
