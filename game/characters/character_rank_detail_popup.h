#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class RewardIcon;

/// One milestone of a dig rank: the parameter cap that it unlocks and what it brings.
class CharacterRankDetailModel : public RefCounted {
 public:
  CharacterRankDetailModel(int rank, int characterId) : CharacterId(characterId), Rank(rank) {}

  const int CharacterId;
  const int Rank;
  Array<Ref<Reward>> Rewards;

  /// A later row of the table replaces an earlier one of the same rank.
  void SetData(Ref<ParameterLevelMaster> parameter) { _parameterMaster = std::move(parameter); }
  void SetData(Ref<Reward> reward) { Rewards.Add(std::move(reward)); }
  /// "-" when the rank unlocks no parameter level.
  std::string EffectText() const;

 private:
  Ref<ParameterLevelMaster> _parameterMaster;
};

/// One milestone's row; its rank turns grey once the player has reached it.
class CharacterRankDetailCell : public Component {
  COMPONENT(CharacterRankDetailCell, Component);

 public:
  void UpdateData(const CharacterRankDetailModel& model);

 private:
  Ref<Text> _rankText;
  Ref<Text> _detailText;
  Array<Ref<RewardIcon>> _rewardIcons;
  /// Honours have slots of their own, at the same positions.
  Array<Ref<RewardIcon>> _rewardIconHonors;
};

/// Every milestone of a character, from the highest rank she can reach down to 1.
class CharacterRankDetailPopUp : public ZVNPopupContentBase {
  COMPONENT(CharacterRankDetailPopUp, ZVNPopupContentBase);

 public:
  /// The milestones, highest first; none for a character who can reach no rank.
  static Array<Ref<CharacterRankDetailModel>> CreateModels(const Array<int>& idHistories);
  /// `idHistories`: her ids, the current one first. The next milestone to reach is in view.
  Task<> ShowAsync(Array<int> idHistories);

 private:
  Ref<CharacterRankDetailCell> _cellBase;
  Ref<RectTransform> _view;
  Ref<ScrollRect> _scroll;
  Ref<GameObject> _emptyView;
};

}  // namespace Game
