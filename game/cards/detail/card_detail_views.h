#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

// The panels of the card detail. Each is filled once, and its buttons lead to the growth that it is about.
namespace Game {

class CardStackSteps;
class UsingNumberGauge;

/// The level, the parameters and the skill, with a figure that changes her pose when tapped.
class CardDetailView : public Component {
  COMPONENT(CardDetailView, Component);

 public:
  void SetData(const Ref<Card>& card);

 private:
  void ShowLevel();
  void ShowParameters();
  Task<> ChangeSDPoseAsync(Card::SDPose pose);

  Ref<Text> _currentLevelText;
  Ref<Text> _maxLevelText;
  Ref<Gauge> _expGauge;
  Ref<Text> _nextExpText;
  Ref<GameObject> _maxExpMark;
  Ref<Button> _upgradeButton;
  Ref<Button> _limitBreakButton;
  Ref<RawImage> _figure;
  Ref<Button> _poseButton;
  Ref<Text> _totalParameterText;
  Array<Ref<Text>> _parameterTexts;
  Array<Ref<Text>> _parameterBonusTexts;
  Ref<CardSkillView> _skillView;
  Ref<Text> _skillLevelText;
  Ref<Button> _skillUpgradeButton;

  Ref<Card> _card;
  Card::SDPose _pose = Card::SDPose::Normal;
};

/// One step of a card's affection, and what it gives.
class AffectionRewardCellView : public Component {
  COMPONENT(AffectionRewardCellView, Component);

 public:
  void SetData(const Card& card, const CardAffectionRewardMaster& reward, bool isRepeating);

 private:
  Ref<Text> _affectionText;
  Ref<StockIcon> _rewardIcon;
  Ref<GameObject> _receivedMark;
};

/// The affection, the way to its next reward, and all the rewards.
class CardDetailAffectionView : public Component {
  COMPONENT(CardDetailAffectionView, Component);

 public:
  void SetData(const Ref<Card>& card);

 private:
  Ref<Text> _currentAffectionText;
  Ref<UsingNumberGauge> _affectionGauge;
  Ref<AffectionRewardCellView> _cellBase;
};

/// How far the card is stacked, and the duplicates that wait.
class CardDetailStackView : public Component {
  COMPONENT(CardDetailStackView, Component);

 public:
  void SetData(const Ref<Card>& card);

 private:
  Ref<GameObject> _stackableContent;
  Ref<GameObject> _unstackableContent;
  Ref<CardStackSteps> _stepsView;
  Ref<Text> _passiveSkillLevelText;
  Ref<CardSkillView> _passiveSkillView;
  Ref<StockIcon> _duplicateIcon;
  Ref<Button> _stackButton;
};

/// Leads to a card's story.
class EpisodeButton : public Component {
  COMPONENT(EpisodeButton, Component);

 public:
  Observable<> OnClick() const;
  void SetTitle(std::string title);
  void SetLockedIconActive(bool isActive) { _lockedIcon->SetActive(isActive); }
  /// The mark of a reward that is still to be had.
  void SetAchieveIconActive(bool isActive) { _achieveIcon->SetActive(isActive); }

 private:
  Ref<Button> _playButton;
  Ref<Text> _titleText;
  Ref<GameObject> _lockedIcon;
  Ref<GameObject> _achieveIcon;
};

}  // namespace Game
