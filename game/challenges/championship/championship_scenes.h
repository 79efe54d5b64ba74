#pragma once

#include "game/challenges/deck/saved_deck_choice.h"
#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/championship_service.h"

namespace Game {

class ChartInfoView;
class ChampionshipDeckSelector;
class LiveDeckSelectSaveData;
class LiveStartInfo;
class LoopText;
class MedleyIconGrid;

/// Base of the championship's screens, in its menus' music and before its own backdrop.
class ChampionshipSceneBase : public StandardSceneBase {
  COMPONENT(ChampionshipSceneBase, StandardSceneBase);

 public:
  MARKS(BGM{"bgm_0001"}, NeedsContext{});

 protected:
  const Type& BackgroundModuleType() const override;
};

/// The term of a championship and the ways to its summary and schedule.
class ChampionshipTopTermStatusViewBase : public Component {
  COMPONENT(ChampionshipTopTermStatusViewBase, Component);

 public:
  static constexpr const char* TimeFormat = "M/d(ddd) HH:mm";

  void Initialize(Ref<ChampionshipMaster> master);
  void SetActive(bool isActive);

 protected:
  virtual std::string GetHoldTimeText(DateTime start, DateTime end) const;

  Ref<Button> _summaryButton;
  Ref<Button> _scheduleButton;
  Ref<Text> _dateTimeText;
  Ref<ChampionshipMaster> _master;
};

/// Before the championship begins: only its play period.
class ChampionshipTopOutOfTermView : public ChampionshipTopTermStatusViewBase {
  COMPONENT(ChampionshipTopOutOfTermView, ChampionshipTopTermStatusViewBase);

 protected:
  std::string GetHoldTimeText(DateTime start, DateTime end) const override;
};

/// From the start on: the player's league and score, and the ways to enter, choose a league, play and see the ranking.
class ChampionshipTopInTermView : public ChampionshipTopTermStatusViewBase {
  COMPONENT(ChampionshipTopInTermView, ChampionshipTopTermStatusViewBase);

 public:
  /// `myLeagueId` 0 or less: no league chosen yet.
  Task<> UpdateViewAsync(Ref<ChampionshipMaster> master, int myLeagueId, int score);

  Observable<> OnSelectLeague() const;
  Observable<> OnGoLive() const;
  Observable<> OnEntry() const;
  Observable<> OnGoRanking() const;
  Observable<> OnShowConditionDetail() const;

 private:
  Task<> ShowLeagueLogoAsync(int leagueId);

  Ref<Button> _selectLeagueButton;
  Ref<Button> _goLiveButton;
  Ref<Button> _entryButton;
  Ref<Button> _rankingButton;
  Ref<Button> _conditionDetailButton;
  Ref<GameObject> _entryAvailableText;
  Ref<GameObject> _liveLabel;
  Array<Ref<GameObject>> _endTermTexts;
  Ref<Text> _score;
  Ref<RawImage> _selectedLeagueLogo;
  Ref<RawImage> _entryButtonImage;
  Ref<RawImage> _selectLeagueButtonImage;
};

/// A championship's front: its term, the player's league and score, and the ways on.
class ChampionshipTopPresenter : public ChampionshipSceneBase {
  COMPONENT(ChampionshipTopPresenter, ChampionshipSceneBase);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<ChampionshipMaster> master);
  Task<> FinishOpenAsync() override;

  /// Opens the championship of that id, or the first one shown now when there is none.
  static Task<> OpenAsync(int championshipId);

 private:
  Ref<GameObject> _backgroundCover;
  Ref<ChampionshipTopOutOfTermView> _preStartTermView;
  Ref<ChampionshipTopInTermView> _mainTermView;
  Ref<GameObject> _cupLogoShowAnimation;

  Ref<ChampionshipMaster> _master;
  int _myLeagueId = 0;
};

/// One set list of a league: its songs and whether it is a single live or a medley.
class ChampionshipLeagueChartsCell : public ListItemViewBase<Ref<ChampionshipSetlistMaster>> {
  COMPONENT(ChampionshipLeagueChartsCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<ChampionshipSetlistMaster>& setlist) override;
  static std::string SummaryOf(const ChampionshipSetlistMaster& setlist);

 private:
  Ref<Text> _summaryText;
  Ref<MedleyIconGrid> _medleyIconGrid;
};

class ChampionshipLeagueChartsCellView
    : public VerticalGridListManager<ChampionshipLeagueChartsCell, Ref<ChampionshipSetlistMaster>> {
  COMPONENT(ChampionshipLeagueChartsCellView, VerticalGridListManager);
};

/// One league to choose: its banner, name and colour, and its set lists.
class LeagueSelectView : public Component {
  COMPONENT(LeagueSelectView, Component);

 public:
  void SetData(Ref<ChampionshipLeagueMaster> league);

 private:
  Ref<RawImage> _leagueImage;
  Ref<Button> _leagueSelectButton;
  Ref<Text> _leagueNameText;
  Ref<Graphic> _leagueColorImage;
  Ref<ChampionshipLeagueChartsCellView> _chartsCellView;
  Ref<ChampionshipLeagueMaster> _league;
};

/// The leagues of a championship, of which the player chooses one for good.
class ChampionshipLeagueSelectPresenter : public ChampionshipSceneBase {
  COMPONENT(ChampionshipLeagueSelectPresenter, ChampionshipSceneBase);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<ChampionshipMaster> master);

 private:
  Ref<Button> _leagueSummaryButton;
  Ref<Button> _tournamentSummaryButton;
  Array<Ref<LeagueSelectView>> _views;
  Ref<Text> _leagueSelectLimitTermText;
};

/// Asks before a league is chosen for good; its decision goes back to the top once the server has taken it.
class ChampionshipLeagueSelectPopup : public ZVNPopupContentBase {
  COMPONENT(ChampionshipLeagueSelectPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<ChampionshipLeagueMaster> league);

 private:
  static Task<> DecideAsync(Ref<ChampionshipLeagueMaster> league);

  Ref<Text> _confirmText;
  Ref<Button> _leagueSummaryButton;
};

/// The player's entry id for the championship's outside entry page, to copy, and the way to that page.
class ChampionshipEntryPopup : public ZVNPopupContentBase {
  COMPONENT(ChampionshipEntryPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<ChampionshipMaster> master);

 private:
  Ref<Text> _entryDescriptionText;
  Ref<Text> _toEntryConfirmText;
  Ref<Text> _entryTermText;
  Ref<Text> _entryIdText;
  Ref<Button> _tokenCopyButton;
};

/// One set list of the player's league: its songs, today's plays left, and the best score with its judgements.
class ChampionshipSetlistCell : public SelectableListItemViewBase<Ref<ChampionshipSetlistStatus>> {
  COMPONENT(ChampionshipSetlistCell, SelectableListItemViewBase);

 public:
  void Start() override;
  void UpdateData(const Ref<ChampionshipSetlistStatus>& status) override;

 private:
  Ref<LoopText> _titleText;
  Ref<Text> _highScoreText;
  Ref<Text> _setlistPlayRemainingText;
  Ref<MedleyIconGrid> _medleyIconGrid;
  Ref<Button> _infoButton;
  Ref<GameObject> _detailWindow;
  /// By `Evaluation`.
  Array<Ref<Text>> _evaluationCounts;
};

class ChampionshipSetlistCellView
    : public SelectableVerticalGridListManager<ChampionshipSetlistCell, Ref<ChampionshipSetlistStatus>> {
  COMPONENT(ChampionshipSetlistCellView, SelectableVerticalGridListManager);
};

/// The set lists of the player's league, with their plays left today and the total of the best scores.
class ChampionshipSetlistSelectPresenter : public ChampionshipSceneBase {
  COMPONENT(ChampionshipSetlistSelectPresenter, ChampionshipSceneBase);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<ChampionshipLeagueMaster> league);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }

  Ref<ChampionshipSetlistCellView> _championshipSetlistCellView;
  Ref<Text> _leagueTitleText;
  Ref<Text> _totalScoreText;
  Ref<Button> _rankingButton;
  Ref<Button> _entryButton;
  Ref<RawImage> _entryButtonImage;
  Ref<GameObject> _entryAttention;
  Ref<Text> _entryAttentionText;
};

/// Between a set list and its live: its charts, today's plays left, and the deck.
class ChampionshipDeckSelectPresenter : public ChampionshipSceneBase {
  COMPONENT(ChampionshipDeckSelectPresenter, ChampionshipSceneBase);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<ChampionshipSetlistStatus> status);
  Task<> FinishOpenAsync() override;

  /// The live of a set list, which returns to the set lists.
  static Ref<LiveStartInfo> StartInfoOf(Ref<ChampionshipSetlistStatus> status);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }

  Task<> StartAsync();

  Ref<Button> _startButton;
  Ref<ChampionshipDeckSelector> _deckSelector;
  Ref<ChartInfoView> _chartInfoView;
  Ref<Text> _currentDayLimitText;
  Ref<Button> _optionButton;

  Ref<ChampionshipSetlistStatus> _status;
  Ref<LiveStartInfo> _startInfo;
  SavedDeckChoice _deckChoice;
};

/// What every cell of a league's ranking reads: the championship, whose best places advance.
struct ChampionshipRankingListContext : RefCounted {
  explicit ChampionshipRankingListContext(Ref<ChampionshipMaster> master) : Master(std::move(master)) {}
  Ref<ChampionshipMaster> Master;
};

/// One entry of a league's ranking: its place, marked when it advances, its score and its moment.
class ChampionshipRankingListCellView
    : public ListItemViewBase<std::pair<int, DateTime>, Ref<ChampionshipRankingListContext>> {
  COMPONENT(ChampionshipRankingListCellView, ListItemViewBase);

 public:
  void UpdateData(const std::pair<int, DateTime>& entry) override;

 private:
  Ref<Graphic> _background;
  /// Alternate by row.
  Array<Color> _backgroundColors;
  Ref<GameObject> _rankFrame;
  Ref<Text> _rankText;
  /// Other places, then advancing ones.
  Array<Color> _rankColors;
  Ref<Text> _scoreText;
  Ref<Text> _dateText;
};

class ChampionshipRankingList
    : public VerticalGridListManager<ChampionshipRankingListCellView, std::pair<int, DateTime>,
                                     Ref<ChampionshipRankingListContext>> {
  COMPONENT(ChampionshipRankingList, VerticalGridListManager);
};

/// One league's ranking.
class ChampionshipRankingLeaguePanel : public Component {
  COMPONENT(ChampionshipRankingLeaguePanel, Component);

 public:
  void SetData(Ref<ChampionshipLeagueMaster> league, Array<std::pair<int, DateTime>> entries, bool isMine);
  /// Best first; of equal scores, the earlier first.
  static Array<std::pair<int, DateTime>> Ordered(Array<std::pair<int, DateTime>> entries);

 private:
  Ref<Graphic> _leagueNameFrame;
  Ref<Text> _leagueName;
  Ref<Text> _rankingLabel;
  Ref<RawImage> _bannerImage;
  Ref<GameObject> _myLeagueImage;
  Ref<ChampionshipRankingList> _rankingList;
};

/// A championship's ranking, a panel for each league.
class ChampionshipRankingPresenter : public ChampionshipSceneBase {
  COMPONENT(ChampionshipRankingPresenter, ChampionshipSceneBase);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<ChampionshipMaster> master, int myLeagueId);

 private:
  Ref<Text> _bottomText;
  Ref<Text> _leagueStartTimeText;
  Ref<Text> _leagueEndTimeText;
  Array<Ref<ChampionshipRankingLeaguePanel>> _panels;
  Ref<Button> _leagueSummaryButton;
  Ref<Button> _summaryButton;
};

}  // namespace Game
