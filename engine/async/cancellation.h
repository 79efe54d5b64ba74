#pragma once

#include "engine/core/disposable.h"
#include "engine/core/ref.h"

namespace Engine {

namespace Detail {
class CancellationState;
}

/// Tells a flow that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
 public:
  bool CanBeCanceled() const { return static_cast<bool>(_state); }
  bool IsCancellationRequested() const;
  /// Throws `OperationCanceled`.
  void ThrowIfCancellationRequested() const;

  /// Runs `action` on cancellation (at once if that has happened), unless the result has been disposed by then.
  template <class Action>
  Disposable Register(Action action) const {
    return RegisterCallback(Detail::MakeCallback(std::move(action)));
  }

  /// A token that is cancelled as soon as either is.
  CancellationToken Or(const CancellationToken& other) const;

 private:
  friend class CancellationTokenSource;

  Disposable RegisterCallback(Ref<Detail::Callback> action) const;

  Ref<Detail::CancellationState> _state;
};

/// Hands out a token and cancels it. Copies share the token. A source that is a member of an object is cancelled when
/// the object is destroyed, as its subjects end, so that nothing it handed out waits on a screen that has gone.
class CancellationTokenSource {
 public:
  CancellationTokenSource();
  CancellationTokenSource(const CancellationTokenSource& other);
  CancellationTokenSource& operator=(const CancellationTokenSource& other);

  CancellationToken Token() const { return _token; }
  bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
  void Cancel() const;

 private:
  void EndWithOwner() const;

  CancellationToken _token;
};

}  // namespace Engine
