/*
 * Passes a cancellation on from a source to whatever was registered on its tokens. Sources and
 * tokens share one counted state, and a token without a state can never be cancelled. Cancelling
 * sets the flag before it drains the actions in order of registration, so an action registered
 * from then on runs at once instead of being queued.
 */
#include "engine/async/cancellation.h"

#include <vector>

#include "engine/core/failures.h"
#include "engine/core/object.h"

namespace Engine {

class Detail::CancellationState : public RefCounted {
 public:
  void Cancel() {
    if (std::exchange(IsCanceled, true)) return;
    // An action may drop the last reference to this state; the pin keeps the list alive until the
    // loop has ended.
    const Ref<CancellationState> pin = this;
    // One at a time, because an action may withdraw a later one.
    while (!Actions.empty()) {
      const auto action = Actions.front();
      Actions.erase(Actions.begin());
      Failures::Contain([&] { action->Invoke(); });
    }
  }

  bool IsCanceled = false;
  std::vector<Ref<Callback>> Actions;
  std::vector<Disposable> Causes;
};

bool CancellationToken::IsCancellationRequested() const { return _state && _state->IsCanceled; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

Disposable CancellationToken::RegisterCallback(Ref<Detail::Callback> action) const {
  if (!_state) return {};
  if (_state->IsCanceled) {
    action->Invoke();
    return {};
  }
  _state->Actions.push_back(action);
  return Disposable([state = _state, action] { std::erase(state->Actions, action); });
}

CancellationToken CancellationToken::Or(const CancellationToken& other) const {
  if (!_state) return other;
  if (!other._state) return *this;
  CancellationToken either;
  either._state = New<Detail::CancellationState>();
  // Holds the bare pointer because Causes leads back to this action, and an owning reference would
  // close a cycle. If either token is already cancelled, Register calls this at once and the new
  // token starts out cancelled.
  const auto cancel = [state = either._state.Get()] { state->Cancel(); };
  either._state->Causes.push_back(Register(cancel));
  either._state->Causes.push_back(other.Register(cancel));
  return either;
}

CancellationTokenSource::CancellationTokenSource() {
  _token._state = New<Detail::CancellationState>();
  EndWithOwner();
}

CancellationTokenSource::CancellationTokenSource(const CancellationTokenSource& other) : _token(other._token) {
  EndWithOwner();
}

CancellationTokenSource& CancellationTokenSource::operator=(const CancellationTokenSource& other) {
  _token = other._token;
  EndWithOwner();
  return *this;
}

void CancellationTokenSource::EndWithOwner() const {
  Object* owner = Object::Containing(this);
  if (!owner) return;
  owner->Keep(Disposable([state = Weak<Detail::CancellationState>(_token._state)] {
    if (const auto alive = state.Lock()) alive->Cancel();
  }));
}

void CancellationTokenSource::Cancel() const { _token._state->Cancel(); }

}  // namespace Engine
