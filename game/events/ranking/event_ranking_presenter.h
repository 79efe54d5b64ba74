#pragma once

#include <map>

#include "game/events/event_scene_base.h"
#include "game/events/ranking/event_ranking_pages.h"
#include "game/ui/list/scroll_position_memory.h"
#include "game/ui/navigation/prerendered_carousel.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Pumice {
class Spinner;
}  // namespace Pumice
namespace Engine {
class TextField;
}  // namespace Engine

namespace Game {

/// One ranked player.
class EventRankingListCell : public ListItemViewBase<EventRankingData> {
  COMPONENT(EventRankingListCell, ListItemViewBase);

 public:
  void UpdateData(const EventRankingData& row) override;
  /// Loads the face of the row's card as the cell would show it; the task holds it.
  Task<Ref<Texture>> PreloadAsync(const EventRankingData& row) const;

 private:
  Ref<Text> _rank;
  Ref<Text> _overwriteRankText;
  /// A picture for each of the first places.
  Array<Ref<GameObject>> _topRankImages;
  Ref<ProfileView> _profileView;
  Ref<GameObject> _isMyselfObject;
  Ref<RawImage> _pointTypeIcon;
  Ref<Text> _pointTypeName;
  Ref<Text> _eventPoints;
};

/// One player's standing on a line of its own, outside any list: place, player and points.
class EventRankingDataView : public Component {
  COMPONENT(EventRankingDataView, Component);

 public:
  void SetData(const Ref<EventRank>& rank);

 private:
  Ref<Text> _rank;
  /// A picture for each of the first three places.
  Array<Ref<GameObject>> _top3RankImages;
  Ref<ProfileView> _profileView;
  Ref<Text> _eventPoints;
  Ref<GameObject> _isMyselfObject;
};

class EventRankingListManager : public VerticalGridListManager<EventRankingListCell, EventRankingData> {
  COMPONENT(EventRankingListManager, VerticalGridListManager);

 public:
  /// To the signed-in player's row, when the list has one.
  void ScrollToMySelf();
};

/// One ranking: its name, its dates and its tabs of rows.
class EventRankingInfoCarouselCellView : public PrerenderedCarouselCellView<Ref<EventRankingInfoCarouselCellData>> {
  COMPONENT(EventRankingInfoCarouselCellView, PrerenderedCarouselCellView);

 public:
  void Initialize(int rankingIndex);

 private:
  void Render() override;
  void ShowTab(int tabIndex);
  /// Loads the faces of the cards that the rows show, each once, and holds them while the page lives: a flick through
  /// thousands of players then meets no card whose face it has to read.
  void PreloadCardIcons(const Array<EventRankingData>& rows);

  Ref<LoopText> _rankingName;
  Ref<Tab> _rankingTab;
  Ref<EventRankingListManager> _listManager;
  Ref<Text> _emptyMessage;
  Ref<Text> _dateText;
  int _rankingIndex = -1;
  bool _firstMyself = false;
  ScrollToggleExtensions::Setter<EventRankingData> _showRows;
  Subscription _tabSelection;
  /// By card and picture.
  std::map<std::pair<int, int>, Task<Ref<Texture>>> _cardIcons;
};

class EventRankingInfoCarouselCell : public PrerenderedCarouselCell<EventRankingInfoCarouselCellView> {
  COMPONENT(EventRankingInfoCarouselCell, PrerenderedCarouselCell);

 public:
  void UpdateContent(const Ref<EventRankingInfoCarouselCellView>& view) override;
};

class EventRankingInfoCarousel
    : public PrerenderredCarousel<EventRankingInfoCarouselCellView, Ref<EventRankingInfoCarouselCellData>> {
  COMPONENT(EventRankingInfoCarousel, PrerenderredCarousel);
};

/// An event's rankings, one page each, with the day of a daily ranking to choose.
class EventRankingPresenter : public EventSceneBase {
  COMPONENT(EventRankingPresenter, EventSceneBase);

 public:
  /// What a return to the screen opens on: the page and the tabs that were chosen.
  struct Context : RefCounted {
    int AggregationId = 0;
    Ref<EventRankingTabIndices> TabIndices = New<EventRankingTabIndices>();
  };
  /// How one kind of event fetches its pages: the common rankings, a raid boss's, or a rave's.
  enum class Kind { Common, Raid, Rave };

  static Task<> Load(Ref<EventMaster> event, int aggregationId);
  static Task<> LoadRaid(Ref<RaidBossInfo> boss);
  static Task<> LoadRave(Ref<EventMaster> event, int aggregationId);

  Task<> InitializeAsync(Ref<EventMaster> event, Ref<Context> context, Kind kind, Ref<RaidBossInfo> boss);
  /// An event whose kind has tips of its own for its ranking explains it by them, once by itself and whenever the
  /// header's info is tapped.
  Task<> FinishOpenAsync() override;

 private:
  Task<EventRankingCarouselGenerator::Pages> GetCommonEventCarouselCellDataListAsync();
  Task<EventRankingCarouselGenerator::Pages> GetRaidEventCarouselCellDataListAsync(Ref<RaidBossInfo> boss);
  Task<EventRankingCarouselGenerator::Pages> GetRaveEventCarouselCellDataListAsync();
  Task<> ShowDaySelectAsync();
  void Select(int index);
  void ChangeDay(int day);
  void FadeDailyInfo(bool isShown);

  Ref<EventRankingInfoCarousel> _rankingInfoCarousel;
  Ref<GameObject> _objDailyInfo;
  Ref<Text> _textDailyInfo;
  Ref<Button> _buttonChangeDay;
  Ref<CanvasGroup> _canvasDailyInfo;

  Ref<Context> _context;
  int _dailyRankingNum = 0;
  EventRankingCarouselGenerator::Pages _dataList;
  EventRankingCarouselGenerator::Pages _showableDataList;
  Ref<EventRankingInfoCarouselCellData> _currentCellData;
  Tween _tweenerDailyInfo;
};

/// Chooses the day of a daily ranking.
class EventDailyRankingSelectPopup : public ZVNPopupContentBase {
  COMPONENT(EventDailyRankingSelectPopup, ZVNPopupContentBase);

 public:
  /// The day chosen, once the player has confirmed it.
  Observable<int> OnSelect() const { return _onSelect; }
  /// Ends once the popup has closed.
  Task<> ShowAsync(Ref<EventMaster> event, int dayCount, int currentDay);

 private:
  Ref<Spinner> _spinner;
  Ref<Text> _textDayInfo;
  Ref<TextField> _inputField;
  Subject<int> _onSelect;
};

}  // namespace Game
