#pragma once

#include "game/music_select/friend_scores/friend_score_ranking.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Game {

class ChartModel;
class DifficultyLabel;

struct FriendScoreRankingListCellContext {
  /// Runs when a profile is opened.
  std::function<void()> HidePopupAction;
};

/// A player's place and score.
class FriendScoreRankingListCell : public ListItemViewBase<FriendScoreRankingData, FriendScoreRankingListCellContext> {
  COMPONENT(FriendScoreRankingListCell, ListItemViewBase);

 public:
  void UpdateData(const FriendScoreRankingData& row) override;

 private:
  void Awake() override;

  Ref<Text> _rank;
  /// The medals of the first places.
  Array<Ref<GameObject>> _topRankImages;
  Ref<ProfileView> _profileView;
  Ref<Text> _scorePoints;
  Ref<GameObject> _isMyselfObject;
  Ref<ClearRankIcon> _clearRankIcon;
  Ref<GameObject> _favoriteFriendIcon;
};

/// The rows of the ranking.
class FriendScoreComparisonListManager
    : public VerticalGridListManager<FriendScoreRankingListCell, FriendScoreRankingData,
                                     FriendScoreRankingListCellContext> {
  COMPONENT(FriendScoreComparisonListManager, VerticalGridListManager);

 public:
  void ScrollToMySelf();
};

/// Ranks the player among their friends on one chart.
class FriendScoreComparisonPopup : public ZVNPopupContentBase {
  COMPONENT(FriendScoreComparisonPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup has closed.
  Task<> ShowAsync(Ref<ChartModel> model, ScoreViewType type);

 private:
  void SetViewData(Array<FriendScoreRankingData> rows);

  Ref<FriendScoreComparisonListManager> _listManager;
  Ref<DifficultyLabel> _difficultLabel;
  Ref<Text> _difficultLevelText;
  Ref<LoopText> _musicTitle;
  Ref<Toggle> _favoriteFriendToggle;
};

}  // namespace Game
