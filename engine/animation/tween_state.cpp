/*
 * Advances the running tweens once per animation phase and works out what each shows. AdvanceAll
 * adds the frame's time to a tween's clock and calls Seek, which finds the loop and the time
 * within it and passes them to Show. A ValueTween then writes a value through its channel, while a
 * SequenceTween seeks its steps, which AdvanceAll leaves alone. End settles the outcome once,
 * releases what the tween holds and then runs the callbacks.
 */
#include "engine/animation/tween_state.h"

#include <limits>

#include "engine/async/frame_loop.h"
#include "engine/core/failures.h"
#include "engine/core/object.h"

namespace Engine {
namespace {

constexpr float BeforeStart = -1;
/// Frame times add up with rounding; without this a tween of 0.2 s could take a thirteenth frame at 60 a second.
constexpr double TimeTolerance = 1e-5;

// These references keep a tween alive when nobody has kept its handle.
std::vector<Ref<TweenState>>& Running() {
  static std::vector<Ref<TweenState>> tweens;
  return tweens;
}

const FrameLoop::System tweenSystem(Phase::Animation, &TweenState::AdvanceAll);

}  // namespace

void TweenState::Enlist(const Ref<Object>& owner) {
  _owner = owner;
  // Remembered separately, because a weak reference to a vanished owner looks the same as one that
  // was never set.
  _hasOwner = static_cast<bool>(owner);
  Running().emplace_back(this);
}

bool TweenState::HasLostOwner() const { return _hasOwner && (!_owner || _owner.Get()->IsDestroyed()); }

template <class Action>
void TweenState::Guarded(Action action) {
  // The action may drop the last other reference to this tween. A failure ends this tween alone,
  // and the others still get their frame.
  const Ref<TweenState> self(this);
  try {
    action();
  } catch (...) {
    Failures::Report(std::current_exception());
    End(Outcome::Canceled);
  }
}

void TweenState::AdvanceAll() {
  auto& tweens = Running();
  // Tweens that callbacks start join the end of the list and wait for the next frame.
  for (size_t index = 0, count = tweens.size(); index < count; ++index) {
    // Refers to the tween and not to its slot in the list, which may be reallocated when a
    // callback starts another.
    TweenState& tween = *tweens[index];
    if (!tween.IsRunning() || tween._isNested) continue;
    if (tween.HasLostOwner()) {
      tween.End(Outcome::Canceled);
    } else if (!tween.IsPaused) {
      tween._elapsed += Time::DeltaTime(tween.Timing);
      tween.Guarded([&] { tween.Seek(tween._elapsed); });
    }
  }
  // Removal waits until the loop is over, so its indexes stay valid.
  std::erase_if(tweens, [](const Ref<TweenState>& tween) { return !tween->IsRunning() || tween->_isNested; });
}

std::vector<Ref<TweenState>> TweenState::OwnedBy(const Object* owner) {
  std::vector<Ref<TweenState>> owned;
  for (const auto& tween : Running()) {
    // Without the check for null, a null owner would match the tweens that have none.
    if (owner && tween->IsRunning() && !tween->_isNested && tween->_owner.Get() == owner) owned.push_back(tween);
  }
  return owned;
}

double TweenState::TotalDuration() const {
  if (IsEndless()) return std::numeric_limits<double>::infinity();
  // A delay of 0.5 and three loops of 2 seconds make 6.5. An endless tween of no duration counts
  // as one loop.
  return Delay + static_cast<double>(Duration) * std::max(Loops, 1);
}

void TweenState::Seek(double elapsed) {
  if (!IsRunning()) return;
  if (HasLostOwner()) return End(Outcome::Canceled);
  const Ref<Object> owner = _owner.Lock();

  const double time = elapsed - Delay + TimeTolerance;
  if (time < 0) {
    // Rewound to before its start, it shows its first value again; one that has not begun leaves
    // the value alone. OnStart does not fire a second time.
    if (_hasBegun) Show(BeforeStart, 0);
    _loop = 0;
    _isAtEnd = false;
    return;
  }
  if (!std::exchange(_hasBegun, true)) {
    Begin();
    Notify(OnStart);
  }

  const bool isAtEnd = Duration <= 0 || elapsed + TimeTolerance >= TotalDuration();
  // At the very end of three loops of 1 second the division would give 3, but the last loop is
  // number 2.
  const int loop = isAtEnd ? std::max(Loops, 1) - 1 : static_cast<int>(time / Duration);
  // A long frame may pass several loops, and each still reaches its end and reports it. With loops
  // of 0.1 s, a first frame of 0.25 s finishes loops 0 and 1 and lands 0.05 s into loop 2.
  for (; _loop < loop && IsRunning(); ++_loop) {
    ShowInLoop(Duration, _loop);
    Notify(OnStepComplete);
    if (Looping != LoopType::Yoyo) ShowInLoop(BeforeStart, _loop + 1);
  }
  _loop = loop;
  // The tolerance can enter a loop slightly early; a negative time here would mean "before the
  // start".
  const double timeInLoop = std::max(elapsed - Delay - static_cast<double>(Duration) * loop, 0.0);
  ShowInLoop(isAtEnd ? Duration : static_cast<float>(timeInLoop), loop);
  Notify(OnUpdate);

  // Only arriving at the end counts, as a sequence may seek a finished step again. A nested step
  // does not End, so that the sequence can rewind it.
  if (std::exchange(_isAtEnd, isAtEnd) || !isAtEnd) return;
  Notify(OnStepComplete);
  if (_isNested) {
    Notify(OnComplete);
  } else {
    End(Outcome::Completed);
  }
}

void TweenState::ShowInLoop(float time, int loop) {
  // Odd loops run backwards: with a duration of 1, 0.25 into loop 1 shows 0.75.
  if (IsRunning()) Show(Looping == LoopType::Yoyo && loop % 2 == 1 ? Duration - time : time, loop);
}

void TweenState::Notify(const std::function<void()>& callback) const {
  // The callback may end the tween, which drops the original while it runs.
  if (const auto copy = callback; copy && IsRunning()) copy();
}

float TweenState::ProgressAt(float time) const {
  // With no duration there is nothing to divide by: before the start is 0, anything else 1.
  const float share = Duration > 0 ? Clamp01(time / Duration) : (time < 0 ? 0.0f : 1.0f);
  return CustomEasing ? CustomEasing(share) : Evaluate(Easing, share);
}

void TweenState::Complete() {
  if (_isNested) return;
  // An endless tween has no end to jump to, so it finishes the loop that it is in.
  if (IsEndless()) Loops = _loop + 1;
  Guarded([this] { Seek(TotalDuration()); });
}

void TweenState::End(Outcome outcome) {
  if (!IsRunning()) return;
  const Ref<TweenState> self(this);
  _outcome = outcome;
  // The outcome is already set and the list taken, so a callback that ends the tween again has no
  // effect.
  auto callbacks = std::exchange(OnEnd, {});
  // OnComplete goes first, so it runs before awaiters are told.
  if (outcome == Outcome::Completed && OnComplete) callbacks.insert(callbacks.begin(), OnComplete);
  OnStart = OnUpdate = OnStepComplete = OnComplete = nullptr;
  Release();
  for (const auto& callback : callbacks) Guarded(callback);
}

ValueTween::ValueTween(Channel channel, Vector4 target, float duration)
    : _channel(std::move(channel)), _target(target) {
  Duration = duration > 0 ? duration : 0;
}

void ValueTween::StartFrom(Vector4 value) {
  if (!IsRunning()) return;
  _start = value;
  Set(value);
}

void ValueTween::Begin() {
  // Read only now, so a later step of a sequence starts from what earlier ones left, unless From
  // has set a start.
  if (!_start) _start = _channel.Get();
  if (IsRelative) _target += *_start;
}

void ValueTween::Show(float time, int loop) {
  const float progress = ProgressAt(time);
  Vector4 value = _target;
  if (Route) {
    value = Route(*_start, _target, progress);
  } else if (progress != 1) {
    // Progress 1 skips this and gives the target exactly, without rounding.
    value = LerpUnclamped(*_start, _target, progress);
  }
  // From 0 to 10, halfway through loop 2 gives 5 + 20 = 25.
  if (Looping == LoopType::Incremental) value += (_target - *_start) * static_cast<float>(loop);
  Set(value);
}

void ValueTween::Set(Vector4 value) {
  // The setter may end the tween, so it is out of Release's reach while it runs.
  auto set = std::exchange(_channel.Set, nullptr);
  if (set) set(value);
  if (IsRunning()) _channel.Set = std::move(set);
}

void ValueTween::Release() { _channel = {}; }

void SequenceTween::Insert(float time, const Ref<TweenState>& tween) {
  if (!IsRunning() || !tween || !tween->IsRunning()) return;
  if (tween->Loops < 0) throw ArgumentError("An endless tween cannot be a step of a sequence; loop the sequence");
  tween->Nest();
  // The end is fixed here, so later settings on the step do not move it.
  const Step step{time, time + static_cast<float>(tween->TotalDuration()), tween};
  // Steps with the same start stay in the order they were added.
  _steps.insert(std::ranges::upper_bound(_steps, time, {}, &Step::Start), step);
  Duration = std::max(Duration, step.End);
}

void SequenceTween::Show(float time, int /*loop*/) {
  // A time below 0 must pass unchanged; ProgressAt would clamp it to 0, and steps at 0 would not
  // be rewound.
  const bool isEased = (Easing != Ease::Linear || CustomEasing) && time >= 0;
  const float position = isEased ? ProgressAt(time) * Duration : time;
  const float previous = std::exchange(_position, position);
  const bool isForward = position >= previous;
  // Going back, later steps are undone first, so that the earliest step on a value has the last word.
  for (size_t index = 0; index < _steps.size(); ++index) {
    // A copy, since a callback may end the sequence and empty the list.
    const Step step = _steps[isForward ? index : _steps.size() - 1 - index];
    // Steps between the two positions count even if jumped over: going from 0.1 to 0.9 takes a
    // step at 0.3 to 0.5 to its end.
    if (step.End < std::min(position, previous) || step.Start > std::max(position, previous)) continue;
    step.State->Seek(position >= step.End ? step.State->TotalDuration() : position - step.Start);
  }
}

void SequenceTween::Release() {
  // Killing the steps stops them in place and lets whoever awaits them carry on.
  for (const Step& step : std::exchange(_steps, {})) step.State->End(Outcome::Killed);
}

}  // namespace Engine
