#pragma once

#include <optional>

#include "game/masters/fwd.h"
#include "game/ui/music/user_rating_grid_view.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "shared/enums/music_enums.h"
#include "shared/objects/user_detail_profile.h"

namespace Game {

class DifficultyLabel;
class RichToggle;

/// Charts by difficulty. A difficulty without a chart has no entry.
using ClearCounts = Map<ChartDifficulty, int>;

/// One row of counts by difficulty, or a mark where the owner keeps them private.
class ClearCountDetailCell : public Component {
  COMPONENT(ClearCountDetailCell, Component);

 public:
  /// Without counts the numbers keep what they show.
  void SetData(const std::optional<ClearCounts>& counts, const std::string& header, bool hidden);

 private:
  /// By difficulty, from None up.
  Array<Ref<Text>> _fullComboCountValues;
  OptionalRef<Text> _headerText;
  /// Above the numbers of Easy and up.
  Array<Ref<DifficultyLabel>> _difficultyLabel;
  Ref<GameObject> _publicSettingObjectParent;
  Ref<GameObject> _privateSettingObject;
};

/// How many charts a player has cleared, and with a full combo, by difficulty.
class ClearCountView : public Component {
  COMPONENT(ClearCountView, Component);

 public:
  using ClearInfos = Map<int, Ref<ClearInfo>>;

  void SetData(ClearInfos clearInfos, const Array<ProfileAccessType>& hidden);
  /// The records that pass, counted by their chart's difficulty; none without any record. A record of a chart that
  /// the game does not know is left out.
  static std::optional<ClearCounts> CalcClearCounts(const ClearInfos& clearInfos,
                                                    const std::function<bool(const ClearInfo&)>& test);
  /// Cleared, full combos among them included.
  static bool IsCleared(const ClearInfo& info) { return info.ClearRank > ClearRank::NotClear; }
  /// A full combo of the whole chart, an assisted one too.
  static bool IsFullCombo(const ClearInfo& info) {
    return info.ClearRank >= ClearRank::AssistFullCombo && !info.SimpleFullCombo;
  }

 private:
  Ref<ClearCountDetailCell> _clearCountCell;
  Ref<ClearCountDetailCell> _fullComboCell;
  Ref<Button> _showDetailButton;
  ClearInfos _clearInfos;
};

/// The clear counts split further, by the best rank reached.
class ClearCountDetailPopUp : public ZVNPopupContentBase {
  COMPONENT(ClearCountDetailPopUp, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(ClearCountView::ClearInfos clearInfos, bool clearHidden, bool fullComboHidden);
  /// The counts of one row: the charts whose best rank, an assisted full combo read as a full one, is `rank`.
  static ClearCounts CountsOfRank(const ClearCountView::ClearInfos& clearInfos, ClearRank rank);

 private:
  Ref<ClearCountDetailCell> _cellBase;
  Ref<GameObject> _gridArea;
};

class UserRankDetailGridCell : public ListItemViewBase<Ref<UserExpMaster>> {
  COMPONENT(UserRankDetailGridCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<UserExpMaster>& row) override;

 private:
  Ref<Text> _rankText;
  Ref<Text> _detailText;
  Ref<Graphic> _labelImage;
};

class UserRankDetailGridView : public VerticalGridListManager<UserRankDetailGridCell, Ref<UserExpMaster>> {
  COMPONENT(UserRankDetailGridView, VerticalGridListManager);
};

/// The player's rank and experience, above the ranks at which the friend limit or the support members grow.
class UserRankDetailPopUp : public ZVNPopupContentBase {
  COMPONENT(UserRankDetailPopUp, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;
  /// The first rank of each friend limit and support count, highest first.
  static Array<Ref<UserExpMaster>> Steps();
  /// The row to bring to the top: the lowest step at or above the rank; none above every step.
  static std::optional<int> ScrollTarget(const Array<Ref<UserExpMaster>>& steps, int rank);

 private:
  Ref<UserRankDetailGridView> _view;
  Ref<Text> _currentLevelText;
  Ref<Text> _totalExpText;
  Ref<Text> _toNextLevelExpText;
};

/// The songs whose best scores make up a player's rating.
class UserRatingPopUp : public ZVNPopupContentBase {
  COMPONENT(UserRatingPopUp, ZVNPopupContentBase);

 public:
  static constexpr int MusicNumber = 30;

  using Base::ShowAsync;
  Task<> ShowAsync(Ref<UserDetailProfile> profile);
  /// Each song's best cleared chart by score, the best `MusicNumber` of them. Charts the game does not know, the
  /// lesson song and charts without a score are left out.
  static Array<UserRatingModel> Models(const Map<int, Ref<ClearInfo>>& clearInfos);

 private:
  Ref<UserRatingGridView> _view;
  Ref<Text> _highScoreRatingText;
  Ref<Button> _helpButton;
};

/// One item of the profile that its owner may keep from others, or a kind of approach they may refuse.
class ProfileConfigToggle : public Component {
  COMPONENT(ProfileConfigToggle, Component);

 public:
  void Render(ProfileAccessType item, bool hidden);
  const Ref<Engine::Toggle>& Toggle() const { return _toggle; }

 private:
  Ref<Text> _typeNameText;
  Ref<Engine::Toggle> _toggle;
  Ref<Text> _onText;
  Ref<Text> _offText;
};

/// What of the player's profile others may not see, and what the player refuses.
class ProfileConfigPopup : public ZVNPopupContentBase {
  COMPONENT(ProfileConfigPopup, ZVNPopupContentBase);

 public:
  /// Ends once the popup has started to show. Closing it sends the set and waits for the server's answer.
  Task<> ShowAsync() override;

 private:
  Task<> SaveAndCloseAsync(Ref<Button> closeButton);

  Ref<ProfileConfigToggle> _configToggleBase;
  Array<std::pair<Ref<Engine::Toggle>, ProfileAccessType>> _toggles;
};

}  // namespace Game
