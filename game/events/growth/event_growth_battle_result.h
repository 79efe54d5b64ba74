#pragma once

#include "engine/audio/playback.h"
#include "engine/scene/component.h"
#include "game/app/sound/outgame_se.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

class SDCharacter;

/// The win or the loss of a growth battle, played before its score: one look for the event's own enemies and one for
/// those of a collaboration. Each starts hidden, and shows itself to play.
class IEventGrowthBattleResult {
 public:
  virtual ~IEventGrowthBattleResult() = default;
  /// The pictures of the enemy of `battleId`, and whatever else the look shows of `mainCards`.
  virtual Task<> LoadTextureAsync(int battleId, Array<Ref<Card>> mainCards) = 0;
  /// Plays the outcome, then waits for a tap or five seconds; a tap during the outcome goes to its end at once.
  virtual Task<> PlayAnimationAndWaitAsync(bool isCleared) = 0;
  virtual Task<> FadeOutAndWaitAsync() = 0;

  /// The template of the look that fits the enemy's kind.
  static std::string TemplatePathFor(const Ref<GrowthBattleEnemyMaster>& enemy);
};

/// What the clips of the own enemies' result call: sounds, and the members' poses.
class GrowthLiveResultAnimationEvent : public Component {
  COMPONENT(GrowthLiveResultAnimationEvent, Component);

 public:
  void SetSDCharacters(Array<Ref<SDCharacter>> characters) { _playerCharacters = std::move(characters); }
  void PlaySE(OutgameSE se);
  void ChangePlayerSDPose(Card::SDPose pose);

 private:
  Array<Ref<SDCharacter>> _playerCharacters;
};

/// Common to both looks: the skip, the hint to go on, the wait and the fade.
class EventGrowthBattleResultBase : public Component, public IEventGrowthBattleResult {
  COMPONENT(EventGrowthBattleResultBase, Component);

 public:
  Task<> FadeOutAndWaitAsync() override;

 protected:
  void Awake() override;
  /// The enemy's pictures by clear status, in its look for this run.
  Task<> LoadEnemyAsync(Ref<GrowthBattleEnemyMaster> enemy);
  void BeginPlay();
  /// The hint shows until a tap, or for five seconds; none after a skip.
  Task<> WaitForNextAsync();
  bool IsSkipped() const { return animationSkipCts.IsCancellationRequested(); }

  Ref<CanvasGroup> _canvas;
  Array<Ref<RawImage>> _enemyImage;
  Ref<Animation> _animation;
  Ref<Button> _skipButton;
  Ref<GameObject> _tapToNext;
  CancellationTokenSource animationSkipCts;
  Playback _sound;
};

/// The result against a collaboration's enemy: its picture and its name, won or lost.
class EventGrowthBattleResult : public EventGrowthBattleResultBase {
  COMPONENT(EventGrowthBattleResult, EventGrowthBattleResultBase);

 public:
  Task<> LoadTextureAsync(int battleId, Array<Ref<Card>> mainCards) override;
  Task<> PlayAnimationAndWaitAsync(bool isCleared) override;

 private:
  Ref<RawImage> _nameImage;
};

/// The result against one of the event's own enemies: the members face it on a stage that changes with the outcome.
class EventGrowthNormalBattleResult : public EventGrowthBattleResultBase {
  COMPONENT(EventGrowthNormalBattleResult, EventGrowthBattleResultBase);

 public:
  Task<> LoadTextureAsync(int battleId, Array<Ref<Card>> mainCards) override;
  Task<> PlayAnimationAndWaitAsync(bool isCleared) override;

 private:
  Array<Ref<RawImage>> _backgrounds;
  Array<Ref<SDCharacter>> _playerCharacters;
  Ref<GrowthLiveResultAnimationEvent> _animationEvent;
};

}  // namespace Game
