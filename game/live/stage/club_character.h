#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class AnimationLayerConfig;

/// A member's small figure on the club stage.
class ClubCharacter : public Component {
  COMPONENT(ClubCharacter, Component);

 public:
  /// Cloth id 0 empties the place.
  Task<> LoadAsync(int clothId, Card::SDPose pose);
  Card::SDPose CurrentPose() const { return _currentPose; }
  void ChangePose(Card::SDPose pose);
  Task<> FadeAsync(float alpha, float duration);

  void PlayIdle();
  void PlayRhythm();
  void PlayTap();
  void PlayScratch() { PlayTap(); }
  void PlayFlick(float delay) { Schedule(delay, &ClubCharacter::Spin); }
  void PlayLong();
  void StopLong(bool isSuccess);
  void PlayFinish(Card::SDPose pose);

  /// Twirls into her happy pose, and then dances until told to stop.
  void PlayGood();
  void StopGood(Card::SDPose pose);
  /// Lets the dance slow down until she stands upright.
  void FadeOutGood();
  /// Where the dance is, from 0 to 1.
  void SetAnimationTime(float normalizedTime);
  void StopLoopAnimations();

 private:
  using Action = void (ClubCharacter::*)();
  struct ScheduledAction {
    double Time;
    Action Run;
  };

  void Awake() override;
  void OnEnable() override { PlayIdle(); }
  void Update() override;

  void Schedule(float delay, Action action);
  void Unschedule(Action action);
  void Spin();
  void TakeGoodPose() { ChangePose(Card::SDPose::Good); }
  void StartDance();
  void SlowDance();
  void StartLongLoop();
  void StopLongLoop();

  /// She stands in the booth, and has pictures of her own for that.
  bool _isDj = false;
  Ref<SpriteRenderer> _renderer;
  Ref<Animation> _animation;
  Ref<AnimationLayerConfig> _layerConfig;
  Ref<Transform> _shadow;
  Ref<Transform> _body;

  Card::SDPose _currentPose = Card::SDPose::Normal;
  int _clothId = 0;
  /// By pose.
  Array<Ref<Sprite>> _sprites;
  Array<ScheduledAction> _taskList;
};

}  // namespace Game
