/*
 * Runs the ranking screen. A loader opens the scene with a kind, the kind picks the request, and
 * the answer becomes pages that are kept whole in _dataList. The carousel gets a narrower list,
 * holding one day at most of the daily rankings, and the day popup can swap that day for another.
 * The context carries the chosen ranking and tabs, and is updated as the player moves about.
 * Within a page, the tabs take turns filling a single list of rows.
 */
#include "game/events/ranking/event_ranking_presenter.h"

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/ui/text_field.h"
#include "game/app/api_client.h"
#include "game/app/display/color_preset.h"
#include "game/app/event_kind.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "game/scaffold/title_header_module.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/tips/tips_pop_up.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/extensions/string_extensions.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/ui/spinner.h"

namespace Game {

REGISTER(EventRankingListCell, _rank, _overwriteRankText, _topRankImages, _profileView, _isMyselfObject, _pointTypeIcon,
         _pointTypeName, _eventPoints);
REGISTER(EventRankingListManager);
REGISTER(EventRankingDataView, _rank, _top3RankImages, _profileView, _eventPoints, _isMyselfObject);
REGISTER(EventRankingInfoCarouselCellView, _rankingName, _rankingTab, _listManager, _emptyMessage, _dateText);
REGISTER(EventRankingInfoCarouselCell);
REGISTER(EventRankingInfoCarousel);
REGISTER(EventRankingPresenter, _rankingInfoCarousel, _objDailyInfo, _textDailyInfo, _buttonChangeDay,
         _canvasDailyInfo);
REGISTER(EventDailyRankingSelectPopup, _spinner, _textDayInfo, _inputField);

namespace {

const Route route = Route::ToScene<EventRankingPresenter>(Routes::EventRanking, &EventRankingPresenter::Load);
const Route raveRoute(Routes::EventRaveRanking, &EventRankingPresenter::LoadRave);
const Route raidRoute(Routes::RaidBossRanking, &EventRankingPresenter::LoadRaid);

/// A line of a day's span: "2日目 12/24 00:00〜23:59".
std::string DayText(const EventMaster& event, int day) {
  const Period span = event.GetDailyRankingDateTime(day);
  return GameText::DailyRankingDate.Format(day, span.Start, span.End);
}

}  // namespace

namespace {

/// A place by its number, smaller the more digits it has. The server ranks from 1; anything else has no place to show.
std::string RankText(int rank) {
  if (rank < 1) return "-";
  return Format("<size={0}>{1}</size><size=30>{2}</size>", RankFontSize::GetRankFontSize(rank), rank, GetOrdinal(rank));
}

/// Shows the picture of a first place, or else the number.
void ShowPlace(const Array<Ref<GameObject>>& pictures, const Ref<Text>& number, int rank, bool isShown = true) {
  // Pictures are indexed from 0 and ranks from 1. With three pictures, rank 2 lights index 1,
  // while rank 4 gives place 3 and falls back to the number; rank 0 gives place -1 and shows "-".
  // Each picture is set on every call, so a view that showed another rank before keeps none of it.
  const int place = rank - 1;
  const bool isTop = isShown && place >= 0 && place < pictures.Count();
  for (int index = 0; index < pictures.Count(); ++index) pictures[index]->SetActive(isTop && index == place);
  number->SetActive(isShown && !isTop);
  if (isShown && !isTop) number->SetText(RankText(rank));
}

// The profile is tested first because a row may come without one; such a row is not the player's.
bool IsMe(const Ref<UserProfile>& profile) { return profile && profile->Id == Player::Profile().Id(); }

}  // namespace

void EventRankingDataView::SetData(const Ref<EventRank>& rank) {
  ShowPlace(_top3RankImages, _rank, rank->Rank);
  _isMyselfObject->SetActive(IsMe(rank->UserProfile));
  _profileView->SetData(rank->UserProfile);
  SetInt(_eventPoints, rank->Point);
}

void EventRankingListCell::UpdateData(const EventRankingData& row) {
  // A row with its own rank text has no rank to show, so pictures and number are both turned off.
  // Otherwise its rank of 0 would put a "-" beside the text.
  const bool isOverwritten = !row.OverwriteRankText.empty();
  _overwriteRankText->SetActive(isOverwritten);
  if (isOverwritten) _overwriteRankText->SetText(row.OverwriteRankText);
  ShowPlace(_topRankImages, _rank, row.Rank, /*isShown=*/!isOverwritten);
  _isMyselfObject->SetActive(IsMe(row.UserProfile));
  _profileView->SetData(row.UserProfile);
  // The points follow the same rule separately: text wins when there is some, and the number is
  // written otherwise.
  if (row.OverwritePointText.empty()) {
    SetInt(_eventPoints, row.Point);
  } else {
    _eventPoints->SetText(row.OverwritePointText);
  }
  _pointTypeName->SetText(row.PointTypeName);
  BindAsync(row.PointTypeIconPath, _pointTypeIcon, {}, /*isTransparentLoading=*/true).Forget();
}

Task<Ref<Texture>> EventRankingListCell::PreloadAsync(const EventRankingData& row) const {
  return _profileView->PreloadAsync(row.UserProfile);
}

void EventRankingListManager::ScrollToMySelf() {
  const std::int64_t me = Player::Profile().Id();
  const int index =
      DataList().FindIndex([me](const EventRankingData& row) { return row.UserProfile && row.UserProfile->Id == me; });
  // The index is -1 when the player is not among the rows now in the list, which then stays where
  // it is.
  if (index >= 0) ScrollTo(index, {.Mode = ScrollSnapMode::Center});
}

void EventRankingInfoCarouselCellView::Initialize(int rankingIndex) { _rankingIndex = rankingIndex; }

void EventRankingInfoCarouselCellView::Render() {
  _rankingName->SetText(_data->RankingName);
  _rankingName->Play();

  // A ranking without a term row hides the date line together with its parent, so no empty frame
  // is left.
  const auto term = EventAggregationTermMaster::GetOrDefault(_data->AggregationId);
  SetActiveFromParent(_dateText, term != nullptr);
  if (term) {
    _dateText->SetText(GameText::DateTimeFromXToY.Format(term->StartDate.ToString("MM/dd HH:mm"),
                                                         term->ReceptionCloseDate.ToString("MM/dd HH:mm")));
  }

  const auto toggles = _rankingTab->Create(_data->RankingDataLists.Select([](const auto& tab) { return tab.first; }));
  // Keeps the function that fills the list for a tab. ShowTab calls it, so it has to be set before
  // the tab subscription below.
  _showRows = ScrollToggleExtensions::Bind(toggles, _listManager);
  // A place with no stored choice reads as 0. The clamp covers a choice beyond this page's tabs: a
  // stored 3 on a page of three opens tab 2.
  const int startTab = _data->TabIndices->Values.ElementAtOrDefault(_rankingIndex);
  ResetTogglesWithoutNotify(toggles, std::clamp(startTab, 0, toggles.Count() - 1));
  // Remembers that the player's own row has still to be scrolled to. A page that opens on tab 0
  // does so at once below; one that opens on another tab does so on the first visit to tab 0.
  _firstMyself = startTab != 0;
  _tabSelection = OnSelectChanged(toggles).Subscribe([this](int tab) { ShowTab(tab); });
  if (startTab == 0) _listManager->ScrollToMySelf();
}

void EventRankingInfoCarouselCellView::ShowTab(int tabIndex) {
  const auto& [name, rows] = _data->RankingDataLists[tabIndex];
  // The rows go in before anything scrolls, since ScrollToMySelf searches the list's present data.
  _showRows(rows, tabIndex);
  PreloadCardIcons(rows);
  _emptyMessage->SetActive(rows.IsEmpty());
  // The tab is told by its name and not its index, because the bonus tab exists only on raid
  // pages.
  _emptyMessage->SetText(name == std::string(GameText::RaidHpBonus) ? GameText::NoRaidHpBonusYet
                         : name == std::string(GameText::MySelf)    ? GameText::NotJoinRanking
                                                                    : GameText::NoRankingData);
  // The index is tested first, so other tabs do not use up the flag. Once spent, later returns to
  // tab 0 leave the scroll position to the player.
  if (tabIndex == 0 && std::exchange(_firstMyself, false)) _listManager->ScrollToMySelf();
  // Stores the choice in the record shared by all pages, where Render reads it when the page is
  // drawn again. The bounds test keeps a view without a valid place from writing outside the
  // array.
  if (_rankingIndex >= 0 && _rankingIndex < _data->TabIndices->Values.Count()) {
    _data->TabIndices->Values[_rankingIndex] = tabIndex;
  }
}

void EventRankingInfoCarouselCellView::PreloadCardIcons(const Array<EventRankingData>& rows) {
  // Loading goes through a cell's own profile view, so any existing cell will do and the first is
  // borrowed. While the list has no cells, nothing is loaded ahead.
  const Ref<EventRankingListCell> cell = _listManager->Views().FirstOrDefault();
  if (!cell) return;
  for (const EventRankingData& row : rows) {
    const Ref<Card> card = row.UserProfile ? ProfileView::ShownCard(row.UserProfile) : nullptr;
    if (!card) continue;
    // The same card can be shown with different illustrations, so both values form the key.
    // Players who share a picture, and rows that recur in another tab, cause one load between
    // them.
    const std::pair key{card->Id, static_cast<int>(card->IllustType)};
    // One that fails to load is left to the cell that shows it.
    if (!_cardIcons.contains(key)) _cardIcons.emplace(key, KeepPictureAsync(cell->PreloadAsync(row)));
  }
}

void EventRankingInfoCarouselCell::UpdateContent(const Ref<EventRankingInfoCarouselCellView>& view) {
  // The place has to be known before the content is updated, since Render looks up its starting
  // tab by it.
  view->Initialize(Index());
  PrerenderedCarouselCell::UpdateContent(view);
}

Task<> EventRankingPresenter::Load(Ref<EventMaster> event, int aggregationId) {
  const auto context = New<Context>();
  context->AggregationId = aggregationId;
  // The load is not awaited, so the returned task is complete at once and says nothing of whether
  // the scene has opened. The id in the context picks the opening page.
  SceneManager::LoadSceneAsync<EventRankingPresenter>(event, context, Kind::Common, Ref<RaidBossInfo>()).Forget();
  return {};
}

Task<> EventRankingPresenter::LoadRaid(Ref<RaidBossInfo> boss) {
  const auto master = boss->Master();
  const auto event = master ? EventMaster::GetOrDefault(master->EventId) : nullptr;
  // A raid has a single page, so the context names no ranking to open on.
  SceneManager::LoadSceneAsync<EventRankingPresenter>(event, New<Context>(), Kind::Raid, boss).Forget();
  return {};
}

Task<> EventRankingPresenter::LoadRave(Ref<EventMaster> event, int aggregationId) {
  const auto context = New<Context>();
  context->AggregationId = aggregationId;
  SceneManager::LoadSceneAsync<EventRankingPresenter>(event, context, Kind::Rave, Ref<RaidBossInfo>()).Forget();
  return {};
}

Task<EventRankingCarouselGenerator::Pages> EventRankingPresenter::GetRaidEventCarouselCellDataListAsync(
    Ref<RaidBossInfo> boss) {
  const auto ranking = co_await ApiClient::Create<IEventRaidService>().GetRankingAsync(boss->BossId, boss->Number);
  co_return EventRankingCarouselGenerator::GetRaidEventCarouselCellDataList(_context->TabIndices, *ranking, *boss);
}

Task<EventRankingCarouselGenerator::Pages> EventRankingPresenter::GetRaveEventCarouselCellDataListAsync() {
  const auto ranking = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventRaveService>().GetRankingAsync.Handling(TermEnded)(_master->Id), _master);
  co_return EventRankingCarouselGenerator::GetRaveEventCarouselCellDataList(_context->TabIndices, *ranking);
}

Task<> EventRankingPresenter::ShowDaySelectAsync() {
  const auto popup = co_await PopupCreator::CreateAsync<EventDailyRankingSelectPopup>();
  // Subscribed before the popup is shown, so that no choice is missed. The popup starts from the
  // day of _currentCellData, so Select must have run by then.
  popup->OnSelect().Subscribe(this, [this](int day) { ChangeDay(day); });
  co_await ShowPopupAsync(popup, _master, _dailyRankingNum, _currentCellData->DayNumber);
}

Task<EventRankingCarouselGenerator::Pages> EventRankingPresenter::GetCommonEventCarouselCellDataListAsync() {
  const auto rankings = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventService>().GetRankingsAsync.Handling(TermEnded)(_master->Id), _master);
  // Counts the daily rankings, and the popup uses the result as its last day. Keys (10, 0), (11,
  // 1) and (11, 2) give 2. This fits as long as the days run from 1 without gaps and each day has
  // one ranking.
  _dailyRankingNum = rankings.Keys().Count([](const auto& key) { return key.second > 0; });
  co_return EventRankingCarouselGenerator::GetCommonEventCarouselCellDataList(_context->TabIndices, rankings);
}

Task<> EventRankingPresenter::InitializeAsync(Ref<EventMaster> event, Ref<Context> context, Kind kind,
                                              Ref<RaidBossInfo> boss) {
  // Starts transparent and inactive, so the first daily page fades in from nothing.
  _canvasDailyInfo->SetAlpha(0);
  _objDailyInfo->SetActive(false);
  AddSE(_buttonChangeDay->OnClick()).Subscribe(this, [this] { return ShowDaySelectAsync(); });
  SetTitle(GameText::Event, GameText::Ranking);
  // Set before the requests below, which read the event's id and the tab choices from these
  // fields.
  _master = event;
  _context = context;

  switch (kind) {
    case Kind::Common: _dataList = co_await GetCommonEventCarouselCellDataListAsync(); break;
    case Kind::Raid: _dataList = co_await GetRaidEventCarouselCellDataListAsync(boss); break;
    case Kind::Rave: _dataList = co_await GetRaveEventCarouselCellDataListAsync(); break;
  }
  // Every event has a ranking to show; an answer without one was damaged on the way.
  if (_dataList.IsEmpty()) co_await ErrorHandlingFilter::RefuseAnswerAsync("an event's rankings");
  // Of days 1, 2 and 3, only day 3 joins the pages that have no day. The rest stay in _dataList
  // for ChangeDay.
  const auto latestDay = _dataList.Where([](const auto& page) { return page->DayNumber > 0; })
                             .OrderByDescending([](const auto& page) { return page->DayNumber; })
                             .FirstOrDefault();
  _showableDataList = _dataList.Where([](const auto& page) { return page->DayNumber == 0; });
  if (latestDay) _showableDataList.Add(latestDay);
  // The daily page was appended last; sorting puts it at its place among the other rankings.
  _showableDataList = _showableDataList.OrderBy([](const auto& page) { return page->AggregationId; });

  // FindIndex gives -1 when no page has the context's ranking, and the maximum turns that into the
  // first page. The search goes by ranking and not by day, so a daily ranking opens on its latest
  // day.
  const int start = std::max(
      0, _showableDataList.FindIndex([&](const auto& page) { return page->AggregationId == _context->AggregationId; }));
  _rankingInfoCarousel->SetData(_showableDataList);
  _rankingInfoCarousel->Jump(start);
  _rankingInfoCarousel->OnSelectedChanged().Subscribe(this, [this](int index) { Select(index); });
}

Task<> EventRankingPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  EventKind::Of(_master).ExplainRanking(_master, _titleHeaderModule);
}

void EventRankingPresenter::Select(int index) {
  // An index outside the list is ignored and the former page stays current.
  if (index < 0 || index >= _showableDataList.Count()) return;
  _currentCellData = _showableDataList[index];
  // Written back so that the context names the page last looked at.
  _context->AggregationId = _currentCellData->AggregationId;
  const bool isDaily = _currentCellData->DayNumber >= 1;
  FadeDailyInfo(isDaily);
  // The old text is left in place, so it stays readable while the line fades out.
  if (!isDaily) return;
  const Period span = _master->GetDailyRankingDateTime(_currentCellData->DayNumber);
  _textDailyInfo->SetText(GameText::DailyRankingTopInfo.Format(_currentCellData->DayNumber, span.Start, span.End));
}

void EventRankingPresenter::FadeDailyInfo(bool isShown) {
  // A fade-out still under way would otherwise finish later and deactivate the line after a new
  // fade-in had begun.
  _tweenerDailyInfo.Kill();
  // The object is activated before fading in but deactivated only after fading out, since an
  // inactive one would show neither.
  if (isShown) _objDailyInfo->SetActive(true);
  _tweenerDailyInfo =
      Tween::Fade(_canvasDailyInfo, isShown ? 1 : 0, FadeModuleBase::FadeTime).OnComplete([this, isShown] {
        if (!isShown) _objDailyInfo->SetActive(false);
      });
}

void EventRankingPresenter::ChangeDay(int day) {
  // Starts again from _dataList, because the shown list holds only one day and could not supply
  // another.
  _showableDataList =
      _dataList.Where([day](const auto& page) { return page->DayNumber == 0 || page->DayNumber == day; })
          .OrderBy([](const auto& page) { return page->AggregationId; });
  _rankingInfoCarousel->SetData(_showableDataList);
  const int daily = _showableDataList.FindIndex([](const auto& page) { return page->DayNumber > 0; });
  // Brings the carousel to the chosen day's page, as new data alone does not say which page to
  // show. If no page has that day, there is no jump.
  if (daily >= 0) _rankingInfoCarousel->Jump(daily);
}

Task<> EventDailyRankingSelectPopup::ShowAsync(Ref<EventMaster> event, int dayCount, int currentDay) {
  // Built once from the day on the screen, so the first half of the text stays fixed while the
  // second follows the spinner.
  const std::string shown = DayText(*event, currentDay);
  SetTitle("表示する日を選択");
  co_await AddCancelButtonAsync();
  const auto change = co_await AddCloseButtonAsync(GameText::Change, /*isPrimary=*/true);
  // Disabled until the spinner stands on another day; update below decides that on each change.
  change->GetButton()->SetInteractable(false);
  change->OnClick().Subscribe(this, [this] { _onSelect.OnNext(_spinner->IntValue()); });

  _spinner->SetMin(1);
  // With a count of 0 the upper limit would fall below the lower one, so it is kept at 1 or more.
  _spinner->SetMax(static_cast<float>(std::max(dayCount, 1)));
  _spinner->SetValue(static_cast<float>(currentDay));
  // Captures copies and not references, because it runs again from the spinner's subscription,
  // when this method's locals may be gone.
  const auto update = [this, event, shown, change, currentDay] {
    const int day = _spinner->IntValue();
    _textDayInfo->SetText(GameText::DailyRankingSelectDateFormat.Format(shown, DayText(*event, day)));
    change->GetButton()->SetInteractable(day != currentDay);
  };
  _spinner->OnValueChanged().Skip(1).Subscribe(this, [] { SoundPlayer::Play(OutgameSE::Select); });
  _spinner->OnValueChanged().Subscribe(this, [this, update] {
    // Written without notice, so the field does not report back a change that came from the
    // spinner.
    _inputField->SetTextWithoutNotify(std::to_string(_spinner->IntValue()));
    update();
  });
  _inputField->OnEndEdit().Subscribe(this, [this](const std::string& text) {
    // An emptied field returns to the first day. Text that is not a number leaves the spinner's
    // value as it was.
    if (text.empty()) return _spinner->SetValue(_spinner->Min());
    if (const auto day = TryParseInt(text)) _spinner->SetValue(static_cast<float>(*day));
  });
  // Sets the text and the button once before the popup appears, without relying on a change of the
  // spinner.
  update();
  co_await ZVNPopupContentBase::ShowAsync();
}

}  // namespace Game
