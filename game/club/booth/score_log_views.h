#pragma once

#include "engine/reactive/subject.h"
#include "game/prelude.h"
#include "pumice/auto_cancellation_token_source.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "shared/services/dj_booth_service.h"

namespace Game {

class ClearRankIcon;
class DifficultyLabel;
class Indicator;
class LoopText;
class MedleyIconGrid;
class ProfileView;
class RankIcon;
class ScoreText;
class ScoreToggleButton;
class ScoreViewTypeContainer;
struct MusicMaster;

/// How a guest book page orders its logs.
ENUM(ScoreLogSortType, int, RegisterDate = Displayed(0, "記入順"), Score = Displayed(1, "スコア順"));

/// What the cells of one guest book share.
struct ScoreLogViewContext : RefCounted {
  ScoreLogViewContext(DateTime newBorder, bool isMySetlist) : NewBorder(newBorder), IsMySetlist(isMySetlist) {}

  /// Logs written after it are new to the owner.
  DateTime NewBorder;
  /// The guest book is the player's own, so that every log in it may be deleted.
  bool IsMySetlist = false;
};

/// One page of a guest book: the logs of one sequence of songs, whatever their difficulties and titles, with the title
/// and songs of the newest.
class ScoreLogModel : public RefCounted {
 public:
  explicit ScoreLogModel(Array<Ref<DJBoothScoreLog>> logs);
  /// The pages of a guest book, the one with the newest log first, without the logs of charts unknown to the table.
  static Array<Ref<ScoreLogModel>> Paginate(const Array<Ref<DJBoothScoreLog>>& logs);

  /// Newest first, or highest first by the score of that type; ties keep the server's order.
  Array<Ref<DJBoothScoreLog>> GetLogs(ScoreLogSortType sortType, ScoreViewType viewType) const;
  void RemoveLog(const Ref<DJBoothScoreLog>& log) { _logs.Remove(log); }

  std::string Title;
  Array<Ref<MusicMaster>> Musics;

 private:
  Array<Ref<DJBoothScoreLog>> _logs;
};

/// One log: who wrote it and when, the score, the ranks, the difficulty of each song, the stamp and the comment.
class ScoreLogListCell : public ListItemViewBase<Ref<DJBoothScoreLog>, Ref<ScoreLogViewContext>> {
  COMPONENT(ScoreLogListCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<DJBoothScoreLog>& log) override;
  /// The log shown, each time its delete button is pressed.
  Observable<Ref<DJBoothScoreLog>> OnPressedDelete() const;
  const Ref<DJBoothScoreLog>& ScoreLog() const { return _scoreLog; }
  /// Where the cell learns which score to show.
  void SetScoreViewType(Ref<ScoreViewTypeContainer> scoreViewType) { _scoreViewType = std::move(scoreViewType); }

 private:
  void Awake() override;

  Ref<ProfileView> _profileView;
  Ref<Text> _dateText;
  OptionalRef<RankIcon> _scoreRank;
  Ref<ScoreText> _scoreText;
  OptionalRef<RankIcon> _comboRank;
  Ref<Text> _comboText;
  Ref<Button> _stampButton;
  Ref<RawImage> _stampImage;
  Ref<ClearRankIcon> _clearRankIcon;
  Array<Ref<DifficultyLabel>> _difficulties;
  Ref<GameObject> _newBadge;
  Ref<Text> _comment;
  Ref<Button> _deleteButton;

  Ref<ScoreViewTypeContainer> _scoreViewType;
  Ref<DJBoothScoreLog> _scoreLog;
};

/// A page of a guest book: its medley's title and jackets over its logs, in the sort and score chosen.
class ScoreLogView : public VerticalGridListManager<ScoreLogListCell, Ref<DJBoothScoreLog>, Ref<ScoreLogViewContext>> {
  COMPONENT(ScoreLogView, VerticalGridListManager);

 public:
  Task<> InitializeAsync(Ref<ScoreLogViewContext> context);
  void SetData(Ref<ScoreLogModel> model) { _model = std::move(model); }
  void Render();
  Observable<Ref<DJBoothScoreLog>> OnPushDelete() const { return _onPushDelete; }

 private:
  void InitializeView(const Ref<ScoreLogListCell>& view) override;

  Ref<LoopText> _setListName;
  Ref<Button> _sortButton;
  Ref<Text> _sortTypeText;
  Ref<MedleyIconGrid> _medleyGrid;
  Ref<ScoreToggleButton> _scoreToggleButton;

  ScoreLogSortType _sortType = ScoreLogSortType::RegisterDate;
  Ref<ScoreLogModel> _model;
  Subject<Ref<DJBoothScoreLog>> _onPushDelete;
};

/// A guest book: a page for each medley, the newest first, turned by arrows, and the deletion of a log.
class ScoreLogListView : public Component {
  COMPONENT(ScoreLogListView, Component);

 public:
  Task<> SetDataAsync(Array<Ref<DJBoothScoreLog>> scoreLogs, Ref<ScoreLogViewContext> context);

 private:
  Task<> DeleteAsync(Ref<DJBoothScoreLog> log);

  Ref<ScoreLogView> _scoreLogView;
  Ref<Button> _prevArrow;
  Ref<Button> _nextArrow;
  Ref<Indicator> _indicator;

  Array<Ref<ScoreLogModel>> _pages;
  ReactiveProperty<int> _pageIndex{0};
};

}  // namespace Game
