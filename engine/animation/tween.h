#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/animation/ease.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class AnimationCurve;
class TweenSequence;
class TweenState;

ENUM(LoopType, int, Restart, Yoyo, Incremental);

/// Whatever a tween can carry. A single number stands for all three axes of a vector.
struct TweenValue {
  TweenValue(float value) : Components{value, value, value, value} {}
  TweenValue(Vector2 value) : Components{value.x, value.y} {}
  TweenValue(Vector3 value) : Components{value.x, value.y, value.z} {}
  TweenValue(Color value) : Components{value.r, value.g, value.b, value.a} {}

  Vector4 Components;
};

/// The temper of a shake.
struct ShakeOptions {
  /// Swings a second.
  int Vibrato = 10;
  /// How far, in degrees, a swing may stray from the opposite of the one before.
  float Randomness = 90;
  bool FadesOut = true;
};

enum class PathType { Linear, CatmullRom };

/// A handle to a change over time. Copies share the tween, and an empty handle is harmless.
///
///   co_await Tween::Fade(_group, 1, 0.2f).SetEase(Ease::OutCubic);
///
/// A tween runs from the next animation phase on, starts from the value that it finds then, and eases out
/// quadratically unless told otherwise. It ends when its target is destroyed, which cancels whoever awaits it, so its
/// callbacks may capture the target's `this`. A target is a game object or any component on it. Awaiting it also ends
/// with the awaiting flow's lifetime (`CurrentLifetime`), while the tween runs on.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;

  /// The anchored position of a rectangle.
  static Tween AnchoredMove(const Ref<Object>& target, Vector2 to, float seconds);
  static Tween AnchoredMoveX(const Ref<Object>& target, float to, float seconds);
  static Tween AnchoredMoveY(const Ref<Object>& target, float to, float seconds);
  static Tween LocalMove(const Ref<Object>& target, Vector3 to, float seconds);
  static Tween LocalMoveX(const Ref<Object>& target, float to, float seconds);
  static Tween LocalMoveY(const Ref<Object>& target, float to, float seconds);
  /// The position in the world.
  static Tween Move(const Ref<Object>& target, Vector3 to, float seconds);
  static Tween Scale(const Ref<Object>& target, float to, float seconds);
  static Tween Scale(const Ref<Object>& target, Vector3 to, float seconds);
  static Tween ScaleX(const Ref<Object>& target, float to, float seconds);
  static Tween ScaleY(const Ref<Object>& target, float to, float seconds);
  static Tween SizeDelta(const Ref<Object>& target, Vector2 to, float seconds);
  /// Turns the shorter way to local angles, in degrees.
  static Tween Rotate(const Ref<Object>& target, Vector3 to, float seconds);
  /// Turns by angles that may exceed a full turn.
  static Tween RotateBy(const Ref<Object>& target, Vector3 degrees, float seconds);

  /// The alpha of a canvas group, a graphic or a sprite. Any other target fades with its children, by a canvas group.
  static Tween Fade(const Ref<Object>& target, float alpha, float seconds);
  /// The colour of a graphic or a sprite.
  static Tween Tint(const Ref<Object>& target, Color to, float seconds);
  /// Any field that a template can set, by its attribute's name: `Tween::Field(_gauge, "fillAmount", 0.5f, 0.3f)`.
  static Tween Field(const Ref<Object>& target, std::string_view name, TweenValue to, float seconds);

  /// Hands each value on the way to `apply`. Without an owner it runs until it ends or is killed.
  static Tween Value(const Ref<Object>& owner, float from, float to, float seconds, std::function<void(float)> apply);
  /// The same for whole numbers, exact however large they are.
  static Tween Count(const Ref<Object>& owner, int64_t from, int64_t to, float seconds,
                     std::function<void(int64_t)> apply);

  /// Shakes in the plane of the screen and ends where it began.
  static Tween ShakePosition(const Ref<Object>& target, float strength, float seconds, ShakeOptions options = {});
  static Tween ShakeScale(const Ref<Object>& target, float strength, float seconds, ShakeOptions options = {});
  /// Goes to a position in the world in a number of hops of that height.
  static Tween Jump(const Ref<Object>& target, Vector3 to, float height, int hops, float seconds);
  static Tween LocalJump(const Ref<Object>& target, Vector3 to, float height, int hops, float seconds);
  /// Goes from where it is through positions in the world, at a speed that only the ease varies.
  static Tween Path(const Ref<Object>& target, const Array<Vector3>& points, float seconds,
                    PathType type = PathType::Linear);
  static Tween LocalPath(const Ref<Object>& target, const Array<Vector3>& points, float seconds,
                         PathType type = PathType::Linear);

  static TweenSequence Sequence(const Ref<Object>& owner);

  /// These act on the tweens that were given this very target or owner.
  static void KillAll(const Ref<Object>& target);
  static void CompleteAll(const Ref<Object>& target);
  static bool IsTweening(const Ref<Object>& target);

  Tween SetEase(Ease ease) const;
  /// The curve's whole length is stretched over the tween.
  Tween SetEase(const AnimationCurve& curve) const;
  Tween SetDelay(float seconds) const;
  /// Waits this long before it begins, as `SetDelay` does; below 0 it begins that far into its run, loops included.
  Tween SetStart(float seconds) const;
  /// How often it plays in all, or Forever. There and back is two.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// Runs on while the time scale is 0.
  Tween SetUnscaled(bool isUnscaled = true) const;
  /// The end value is added to the start value.
  Tween SetRelative() const;
  /// Starts from this value, and shows it at once.
  Tween From(TweenValue value) const;

  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  /// At the end of each loop.
  Tween OnStepComplete(std::function<void()> callback) const;
  /// Not when the tween is killed.
  Tween OnComplete(std::function<void()> callback) const;

  /// When the token is cancelled the tween stops in place, and awaiters are cancelled.
  Tween CancelOn(const CancellationToken& token) const;
  /// When the token is cancelled the tween stops in place, and awaiters carry on.
  Tween KillOn(const CancellationToken& token) const;
  /// When the token is cancelled the tween jumps to its end, and awaiters carry on: a skip.
  Tween CompleteOn(const CancellationToken& token) const;

  /// It has not ended; it may be paused or waiting out its delay.
  bool IsActive() const;
  void Pause() const;
  void Resume() const;
  /// Stops in place. Awaiters carry on.
  void Kill() const;
  /// Jumps to the end, running the callbacks on the way.
  void Complete() const;

  /// Ends when the tween does. A tween that takes no time is completed at once.
  Task<> ToTask() const;
  operator Task<>() const { return ToTask(); }
  Task<> operator co_await() const { return ToTask(); }

 protected:
  explicit Tween(const Ref<TweenState>& state) : _state(state) {}

  Ref<TweenState> _state;

 private:
  friend class TweenSequence;
  friend class TweenState;
};

/// Tweens, pauses and callbacks laid out in time, themselves one tween. Give a step its settings before adding it.
///
///   co_await Tween::Sequence(this).Append(Tween::Scale(_icon, 1, 0.2f)).Join(Tween::Fade(_icon, 1, 0.1f));
class TweenSequence : public Tween {
 public:
  /// After everything so far.
  TweenSequence Append(const Tween& tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(std::function<void()> callback) const;
  /// Alongside what was appended last.
  TweenSequence Join(const Tween& tween) const;
  TweenSequence Insert(float time, const Tween& tween) const;
  TweenSequence InsertCallback(float time, std::function<void()> callback) const;
};

}  // namespace Engine
