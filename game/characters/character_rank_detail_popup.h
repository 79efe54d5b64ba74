#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/list/list_item_view_base.h"
#include "pumice/list/vertical_grid_list_manager.h"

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
class CharacterRankDetailCell : public ListItemViewBase<Ref<CharacterRankDetailModel>> {
  COMPONENT(CharacterRankDetailCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<CharacterRankDetailModel>& model) override;

 private:
  Ref<Text> _rankText;
  Ref<Text> _detailText;
  Array<Ref<RewardIcon>> _rewardIcons;
  /// Honours have slots of their own, at the same positions.
  Array<Ref<RewardIcon>> _rewardIconHonors;
};

class CharacterRankDetailView
    : public VerticalGridListManager<CharacterRankDetailCell, Ref<CharacterRankDetailModel>> {
  COMPONENT(CharacterRankDetailView, VerticalGridListManager);
};

/// Every milestone of a character, from the highest rank she can reach down to 1.
class CharacterRankDetailPopUp : public ZVNPopupContentBase {
  COMPONENT(CharacterRankDetailPopUp, ZVNPopupContentBase);

 public:
  /// The milestones, highest first; none for a character who can reach no rank.
  static Array<Ref<CharacterRankDetailModel>> CreateModels(const Array<int>& idHistories);
  /// Of the rows, highest first, the next milestone to reach: the lowest that her rank has not passed, else the top.
  static int FocusIndex(const Array<Ref<CharacterRankDetailModel>>& rows, int rank);
  /// `idHistories`: her ids, the current one first. The next milestone to reach is in view.
  Task<> ShowAsync(Array<int> idHistories);

 private:
  Ref<CharacterRankDetailView> _view;
};

}  // namespace Game
