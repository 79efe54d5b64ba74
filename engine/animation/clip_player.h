#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/array.h"
#include "engine/scene/component.h"

namespace Engine {

/// Marks a component whose flow waits for clips to call these of its methods, as signals:
/// `MARKS(AwaitsSignals{{"OnFinish"}})`. A clip, timeline or animator state at or below it must call each, or the flow
/// would wait for ever; `UnsentSignals` finds what is missing.
struct AwaitsSignals {
  std::vector<std::string> Methods;
};

/// What `Animation` and `PlayableDirector` share: posing the objects below it by clips, and firing their events.
class ClipPlayer : public Component {
  COMPONENT(ClipPlayer, Component);

 public:
  ~ClipPlayer() override;

  /// A muted track neither poses nor fires. A name that no track has is ignored.
  void SetTrackMuted(std::string_view name, bool isMuted);
  /// Whether it plays by itself whenever it is switched on.
  bool PlaysAutomatically() const { return _playAutomatically; }
  void SetPlayAutomatically(bool plays) { _playAutomatically = plays; }

  /// The animation phase of the frame.
  static void AdvanceAll();
  /// Every clip that it may play.
  virtual Array<Ref<AnimationClip>> Clips() const = 0;

 protected:
  ClipPlayer();

  void OnEnable() override;
  /// Called in every frame in which the component is running.
  virtual void Advance(float seconds) = 0;

  /// Moves a clip's time on. True when the clip ends there: on every such step if it plays once, on arrival if it
  /// holds.
  static bool Move(double& time, double step, float length, WrapMode wrap);
  /// Looks up everything that the clip names, once for all copies of a template; throws TemplateError.
  void Check(AnimationClip& clip);
  /// Adds a clip's pose at an unwrapped time to the blend that `ApplyPose` shows.
  void Blend(const Ref<AnimationClip>& clip, WrapMode wrap, double time, float weight);
  void ApplyPose();
  /// Calls the events that lie on the way from one unwrapped time to another; the one at `to` only if `isEnd`.
  void FireEvents(const Ref<AnimationClip>& clip, WrapMode wrap, double from, double to, bool isEnd);

 private:
  class Rig;

  Rig& GetRig();

  bool _playAutomatically = false;
  bool _unscaled = false;
  bool _isEnlisted = false;
  std::unique_ptr<Rig> _rig;
};

/// For each component at or below `root` that `AwaitsSignals`, each signal that no clip at or below it calls.
Array<std::string> UnsentSignals(const GameObject& root);

}  // namespace Engine
