#pragma once

#include "engine/animation/animation.h"
#include "engine/reactive/subject.h"
#include "game/app/sound/outgame_se.h"
#include "game/prelude.h"

// Components for an element that has clips.
namespace Game {

/// Plays the clips one after another, each when asked.
class AnimationSequencer : public Component {
  COMPONENT(AnimationSequencer, Component);

 public:
  /// The next clip, or the one at `index`. False when there is none.
  bool Play(std::optional<int> index = {});
  Task<> PlayAsync(std::optional<int> index = {});

 private:
  void OnFieldsChanged() override;

  int _currentStateIndex = 0;
};

/// Shows the default clip's first pose before the object is first drawn.
class AnimationInitializer : public Component {
  COMPONENT(AnimationInitializer, Component);

  void Start() override;
};

/// Keeps the default clip in step with all others like it, whenever each was switched on.
class AnimationSynchronizer : public Component {
  COMPONENT(AnimationSynchronizer, Component);

  void Update() override;
};

/// Carries the first clip on where it was when the object is shown again.
class AnimationTimeKeeper : public Component {
  COMPONENT(AnimationTimeKeeper, Component);

  void OnEnable() override;
  void LateUpdate() override;

  double _time = 0;
};

/// What a clip's events call: `<Event time="0.2" call="PlaySE" argument="OK"/>`.
class AnimationEventReceiver : public Component {
  COMPONENT(AnimationEventReceiver, Component);

 public:
  /// The argument of each `Invoke`.
  Observable<std::string> OnTrigger() const { return _subject; }

  void Invoke(std::string text) { _subject.OnNext(text); }
  void PlaySE(OutgameSE sound);
  void SetDisable() { SetActive(false); }

 private:
  Subject<std::string> _subject;
};

/// Stops everything and shows the first pose of what was playing, or else of the default clip.
void RewindAndStop(const Ref<Animation>& animation);
/// Makes the clip at that index, if there is one, the default.
void SetClipIndex(const Ref<Animation>& animation, int index);

}  // namespace Game
