#pragma once

#include "game/characters/character_scene_base.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class CardIcon;
class CharacterBackgroundView;
class CharacterRankView;

/// One of her cards and what it adds to her rank; one below the affection it needs is dimmed.
class CharacterRankCheckListCell : public Component {
  COMPONENT(CharacterRankCheckListCell, Component);

 public:
  void UpdateData(const Ref<Card>& card);

 private:
  Ref<CardIcon> _icon;
  Ref<Text> _textCardLevel, _textSkillLevel, _textAffection;
  Ref<GameObject> _objCardLevelMax, _objSkillLevelMax, _objBlackOutFrame;
};

/// What her dig rank is made of: her cards' levels and skills, and her missions.
class CharacterRankCheckPresenter : public CharacterSceneBase {
  COMPONENT(CharacterRankCheckPresenter, CharacterSceneBase);
  MARKS(BGM{"bgm_0001"}, NeedsContext{});

 public:
  /// Opened from the parameter upgrade, it offers no way back into it.
  void HideUpgradeButton();

 protected:
  Task<> InitializeInternalAsync() override;

 private:
  Task<> RefreshRankAsync();
  Task<> ShowMissionsAsync();

  Ref<CharacterRankView> _characterRank;
  Ref<Text> _textTotalCardLv, _textTotalSkillLv, _textByMissionLv, _skillLevelCoefficient, _textAttention;
  Ref<Button> _characterMissionButton, _upgradeButton;
  Ref<NumberBadge> _characterMissionBadge;
  Ref<CharacterBackgroundView> _backgroundView;
  Ref<CharacterRankCheckListCell> _cellBase;
  Ref<RectTransform> _listView;
  Ref<GameObject> _emptyView;
};

}  // namespace Game
