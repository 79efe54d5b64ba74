/*
 * Turns calls on a handle into changes of the shared TweenState behind it, and builds plain
 * values, counts and sequences on that state. Setters return the handle, so calls chain. Tokens
 * and awaiting tasks both hook into the state's OnEnd list, which is emptied and run once when the
 * tween ends. The sequence methods come down to Insert, which hands a step's state over to the
 * sequence's own.
 */
#include "engine/animation/tween.h"

#include <cmath>

#include <memory>

#include "engine/animation/animation_curve.h"
#include "engine/animation/tween_state.h"

namespace Engine {
namespace {

using Outcome = TweenState::Outcome;

/// Changes a tween, unless the handle is empty or the tween has ended.
template <class Change>
void IfRunning(const Ref<TweenState>& state, Change change) {
  if (state && state->IsRunning()) change(*state);
}

// Ties the token's registration to the tween: OnEnd disposes of it, so registrations do not pile
// up on a token that outlives many tweens.
void WhenCanceled(const Ref<TweenState>& state, const CancellationToken& token, void (*action)(TweenState&)) {
  if (!state || !state->IsRunning()) return;
  // A std::function must be copyable; through the shared pointer its copies dispose of the same
  // registration.
  const auto registration = std::make_shared<Disposable>(token.Register([state, action] { action(*state); }));
  // If the action has already ended the tween, End has emptied OnEnd, and an entry added now would
  // never be called.
  if (state->IsRunning()) state->OnEnd.emplace_back([registration] { registration->Dispose(); });
}

// Changes nothing and only takes up time. With 0 seconds it marks a moment, whose OnComplete
// serves as a sequence's callback.
Tween Interval(float seconds) {
  return Tween::Value(nullptr, 0, 1, seconds, [](float) {});
}

}  // namespace

Tween Tween::Value(const Ref<Object>& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  // The number travels in x, the one component handed to `apply`. The getter returns the fixed
  // `from`, whenever the tween begins.
  Channel channel{[from] { return Vector4{from}; }, [apply = std::move(apply)](Vector4 value) { apply(value.x); }};
  return TweenState::Start<ValueTween>(owner, std::move(channel), Vector4{to}, seconds)->Handle();
}

Tween Tween::Count(const Ref<Object>& owner, int64_t from, int64_t to, float seconds,
                   std::function<void(int64_t)> apply) {
  // Tweens the progress instead of the count, since a float cannot hold every whole number above
  // 16,777,216. From 100 to 200, progress 0.25 gives 100 + 25 = 125; progress 1 gives `to` itself,
  // free of rounding.
  return Value(owner, 0, 1, seconds, [from, to, apply = std::move(apply)](float progress) {
    apply(progress == 1 ? to : from + std::llround(static_cast<double>(to - from) * progress));
  });
}

// The inherited setters return a plain Tween, so in a chain the steps come before the sequence's
// own settings.
TweenSequence Tween::Sequence(const Ref<Object>& owner) {
  TweenSequence sequence;
  sequence._state = TweenState::Start<SequenceTween>(owner);
  return sequence;
}

void Tween::KillAll(const Ref<Object>& target) {
  // OwnedBy returns a separate list of references, so callbacks may start or end tweens during
  // this loop.
  for (const auto& tween : TweenState::OwnedBy(target.Get())) tween->End(Outcome::Killed);
}

void Tween::CompleteAll(const Ref<Object>& target) {
  for (const auto& tween : TweenState::OwnedBy(target.Get())) tween->Complete();
}

bool Tween::IsTweening(const Ref<Object>& target) { return !TweenState::OwnedBy(target.Get()).empty(); }

Tween Tween::SetEase(Ease ease) const {
  IfRunning(_state, [&](TweenState& tween) {
    tween.Easing = ease;
    // A custom easing takes precedence in ProgressAt, so it has to go for `ease` to count.
    tween.CustomEasing = nullptr;
  });
  return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
  IfRunning(_state, [&](TweenState& tween) {
    // A curve 2 seconds long is read at 0.5 when the share is 0.25.
    tween.CustomEasing = [curve](float share) { return curve.Evaluate(share * curve.Duration()); };
  });
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  IfRunning(_state, [&](TweenState& tween) { tween.Delay = seconds > 0 ? seconds : 0; });
  return *this;
}

Tween Tween::SetStart(float seconds) const {
  // A negative delay puts the first frame inside the run: with loops of 1 second, -1.5 begins
  // halfway through the second.
  IfRunning(_state, [&](TweenState& tween) { tween.Delay = std::isfinite(seconds) ? seconds : 0; });
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  IfRunning(_state, [&](TweenState& tween) {
    // Below 0 means endless; 0 plays once, as TweenState counts at least one loop.
    tween.Loops = loops;
    tween.Looping = type;
  });
  return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
  IfRunning(_state, [&](TweenState& tween) { tween.Timing = isUnscaled ? Clock::Unscaled : Clock::Scaled; });
  return *this;
}

Tween Tween::SetRelative() const {
  // Read once, when the tween begins, so setting it later changes nothing.
  if (const auto tween = _state.Cast<ValueTween>()) tween->IsRelative = true;
  return *this;
}

Tween Tween::From(TweenValue value) const {
  if (const auto tween = _state.Cast<ValueTween>()) tween->StartFrom(value.Components);
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  IfRunning(_state, [&](TweenState& tween) { tween.OnStart = std::move(callback); });
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  IfRunning(_state, [&](TweenState& tween) { tween.OnUpdate = std::move(callback); });
  return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
  IfRunning(_state, [&](TweenState& tween) { tween.OnStepComplete = std::move(callback); });
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  IfRunning(_state, [&](TweenState& tween) { tween.OnComplete = std::move(callback); });
  return *this;
}

Tween Tween::CancelOn(const CancellationToken& token) const {
  WhenCanceled(_state, token, [](TweenState& tween) { tween.End(Outcome::Canceled); });
  return *this;
}

Tween Tween::KillOn(const CancellationToken& token) const {
  WhenCanceled(_state, token, [](TweenState& tween) { tween.End(Outcome::Killed); });
  return *this;
}

Tween Tween::CompleteOn(const CancellationToken& token) const {
  WhenCanceled(_state, token, [](TweenState& tween) { tween.Complete(); });
  return *this;
}

bool Tween::IsActive() const { return _state && _state->IsRunning(); }

void Tween::Pause() const {
  IfRunning(_state, [](TweenState& tween) { tween.IsPaused = true; });
}

void Tween::Resume() const {
  IfRunning(_state, [](TweenState& tween) { tween.IsPaused = false; });
}

void Tween::Kill() const {
  IfRunning(_state, [](TweenState& tween) { tween.End(Outcome::Killed); });
}

void Tween::Complete() const {
  IfRunning(_state, [](TweenState& tween) { tween.Complete(); });
}

Task<> Tween::ToTask() const {
  const Ref<TweenState> state = _state;
  if (!state) return {};
  // Spares the awaiter a wait for the next animation phase. A delay counts towards the total, so a
  // delayed tween is not cut short.
  if (state->IsRunning() && state->TotalDuration() == 0) state->Complete();

  const TaskCompletionSource<> ended;
  // A plain pointer, because a reference kept in the tween's own OnEnd would keep the tween alive
  // in a cycle. End holds the tween while this runs.
  const auto report = [ended, tween = state.Get()] {
    tween->Result() == Outcome::Canceled ? ended.TrySetCanceled() : ended.TrySetResult();
  };
  if (!state->IsRunning()) {
    report();
    return ended.GetTask();
  }
  state->OnEnd.emplace_back(report);
  // Whoever awaits stops waiting when their own flow ends; the tween runs on with its target.
  if (const auto lifetime = CurrentLifetime(); lifetime.CanBeCanceled()) {
    const auto registration = std::make_shared<Disposable>(lifetime.Register([ended] { ended.TrySetCanceled(); }));
    // Runs whichever way the task ends, so the lifetime does not collect registrations of finished
    // waits.
    ended.GetTask().Then([registration] { registration->Dispose(); });
  }
  return ended.GetTask();
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
  const auto sequence = _state.Cast<SequenceTween>();
  // Duration is the latest end of any step: after a step of 0.2 s joined by one of 0.5 s, the next
  // begins at 0.5.
  sequence->LastAppendTime = sequence->Duration;
  return Join(tween);
}

TweenSequence TweenSequence::AppendInterval(float seconds) const { return Append(Interval(seconds)); }

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
  return Append(Interval(0).OnComplete(std::move(callback)));
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
  // Before anything is appended this is 0, the sequence's start.
  return Insert(_state.Cast<SequenceTween>()->LastAppendTime, tween);
}

TweenSequence TweenSequence::Insert(float time, const Tween& tween) const {
  _state.Cast<SequenceTween>()->Insert(time, tween._state);
  return *this;
}

TweenSequence TweenSequence::InsertCallback(float time, std::function<void()> callback) const {
  return Insert(time, Interval(0).OnComplete(std::move(callback)));
}

}  // namespace Engine
