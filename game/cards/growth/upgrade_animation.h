#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

class AnimationSequencer;
class CardParameterView;
class ExpDiffModel;
class Live2DCharacter;
class UpgradingLevelView;

/// Lists what the card's character has earned since she stood at `rankBefore`, if anything.
Task<> ShowRankUpRewardsAsync(const Card& card, int rankBefore);

/// Celebrates a card's growth. It covers the screen, and stays until the scene is left.
class UpgradeAnimation : public Component {
  COMPONENT(UpgradeAnimation, Component);

 public:
  virtual Task<> AnimateAsync(Ref<Card> before, Ref<Card> after, int rankBefore) = 0;
};

/// `<LevelUpStage>`: the character speaks while the ring runs. Ends when the player presses OK.
class LevelUpgradeAnimation : public UpgradeAnimation {
  COMPONENT(LevelUpgradeAnimation, UpgradeAnimation);

 public:
  Task<> AnimateAsync(Ref<Card> before, Ref<Card> after, int rankBefore) override;
  /// For the clips' events.
  void PlayGaugeAnimation(float duration);

 protected:
  /// Shows the outcome, and tells the gain.
  virtual Ref<ExpDiffModel> Initialize(const Ref<Card>& before, const Ref<Card>& after) = 0;
  /// While the ring runs, for as long.
  virtual void OnGaugeRun(float duration) {}

 private:
  Task<> PerformAsync(Ref<Card> after, int rankBefore);

  /// Its first clip is for a gain within a level, its second for a new level.
  Ref<AnimationSequencer> _sequencer;
  Ref<Live2DCharacter> _character;
  Ref<UpgradingLevelView> _levelView;
  Ref<Button> _okButton;

  Ref<ExpDiffModel> _expDiff;
};

/// After training, with the parameters.
class CardUpgradeAnimation : public LevelUpgradeAnimation {
  COMPONENT(CardUpgradeAnimation, LevelUpgradeAnimation);

  Ref<ExpDiffModel> Initialize(const Ref<Card>& before, const Ref<Card>& after) override;
  /// The parameters count up to what the new level gives.
  void OnGaugeRun(float duration) override;

  Ref<CardParameterView> _parameterView;
};

/// After a skill upgrade, with the skill as it now is.
class SkillUpgradeAnimation : public LevelUpgradeAnimation {
  COMPONENT(SkillUpgradeAnimation, LevelUpgradeAnimation);

  Ref<ExpDiffModel> Initialize(const Ref<Card>& before, const Ref<Card>& after) override;

  Ref<CardSkillView> _skillView;
};

}  // namespace Game
