/*
 * Turns the flat list of logs in a guest book into pages and shows one page at a time. `Paginate`
 * groups the logs by song sequence, the list view keeps the pages and the current index, and each
 * change of that index hands a page to the log view to render. Sorting, switching the score type
 * and deleting all end in `Render`, which asks the page for its logs afresh. The cells read the
 * score type from the toggle they are given and find the new border and the ownership of the book
 * in the shared context.
 */
#include "game/club/booth/score_log_views.h"

#include "engine/core/strings.h"
#include "game/app/api_client.h"
#include "game/app/extensions/collection_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/club/club_scene/booth_panels.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/navigation/indicator.h"
#include "game/ui/popup/message.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/helpers/enum_helper.h"
#include "shared/logic/live_calculator.h"
#include "shared/services/api_status_code.h"

namespace Game {

REGISTER(ScoreLogListCell, _profileView, _dateText, _scoreRank, _scoreText, _comboRank, _comboText, _stampButton,
         _stampImage, _clearRankIcon, _difficulties, _newBadge, _comment, _deleteButton);
REGISTER(ScoreLogView, _setListName, _sortButton, _sortTypeText, _medleyGrid, _scoreToggleButton);
REGISTER(ScoreLogListView, _scoreLogView, _prevArrow, _nextArrow, _indicator);

namespace {

/// Logs of the same songs in the same order share a page, whatever their difficulties.
std::string SongSequenceOf(const DJBoothScoreLog& log) {
  // The separator keeps different sequences apart: songs 1 and 23 give "1_23", songs 12 and 3 give
  // "12_3". Without it both would be "123".
  return Join("_", log.ChartIds.Select([](int chartId) { return std::to_string(ChartMaster::Get(chartId)->MusicPrimaryKey); }));
}

}  // namespace

// Needs at least one log, as the title and songs are read from the newest. Both are fixed here and
// do not change when logs are removed later.
ScoreLogModel::ScoreLogModel(Array<Ref<DJBoothScoreLog>> logs) : _logs(std::move(logs)) {
  const Ref<DJBoothScoreLog> newest = _logs.MaxBy([](const auto& log) { return log->CreatedAt; });
  Title = newest->SetlistTitle;
  Musics = newest->ChartIds.Select([](int chartId) { return ChartMaster::Get(chartId)->Music(); });
}

Array<Ref<ScoreLogModel>> ScoreLogModel::Paginate(const Array<Ref<DJBoothScoreLog>>& logs) {
  Array<std::string> keys;
  Map<std::string, Array<Ref<DJBoothScoreLog>>> groups;
  for (const auto& log : logs) {
    // A log of a chart that this client's table lacks is left out, so that the rest of the book still shows.
    if (!log->ChartIds.All([](int chartId) { return ChartMaster::ContainsKey(chartId); })) continue;
    // Built only after the check above, because it looks up every chart of the log in the table.
    const std::string key = SongSequenceOf(*log);
    if (!groups.ContainsKey(key)) keys.Add(key);
    groups.GetOrAdd(key).Add(log);
  }
  // A group exists only once a log has been added to it, so there is always a date to take the
  // maximum of.
  const auto newestOf = [&](const std::string& key) {
    return groups[key].Select([](const auto& log) { return log->CreatedAt; }).Max();
  };
  // Pages are ordered by their newest log alone. A sequence with logs from 10:00 and 15:00 comes
  // before one whose only log is from 12:00.
  return keys.OrderByDescending(newestOf).Select([&](const std::string& key) { return New<ScoreLogModel>(groups[key]); });
}

// Returns a sorted result and leaves `_logs` in its original order, so switching back and forth
// does not disturb how ties fall.
Array<Ref<DJBoothScoreLog>> ScoreLogModel::GetLogs(ScoreLogSortType sortType, ScoreViewType viewType) const {
  if (sortType == ScoreLogSortType::RegisterDate) return _logs.OrderByDescending([](const auto& log) { return log->CreatedAt; });
  return _logs.OrderByDescending([viewType](const auto& log) { return log->ClearInfo->GetScore(viewType); });
}

void ScoreLogListCell::Awake() {
  // Subscribed once for the life of the cell; the log is read at the press, so the stamp is that
  // of the log shown by then.
  AddSE(_stampButton->OnClick()).Subscribe(this, [this] {
    if (_scoreLog) SoundPlayer::PlayStamp(StampMaster::GetOrDefault(_scoreLog->StampId));
  });
}

Observable<Ref<DJBoothScoreLog>> ScoreLogListCell::OnPressedDelete() const {
  return AddSE(_deleteButton->OnClick()).Select([this] { return _scoreLog; });
}

void ScoreLogListCell::UpdateData(const Ref<DJBoothScoreLog>& log) {
  _scoreLog = log;
  // Without a source for the score type, the cell falls back to the plain score.
  const ScoreViewType viewType = _scoreViewType ? _scoreViewType->CurrentType() : ScoreViewType::Score;
  const ClearInfo& result = *log->ClearInfo;
  // At the size of a log, the card shows no level.
  _profileView->SetData(log->Profile, {.ShowParameter = false, .ShowDetailOnHold = false});
  _dateText->SetText(log->CreatedAt.ToString("yyyy/MM/dd HH:mm"));
  _scoreText->SetInt(result.GetScore(viewType), viewType);
  _comboText->SetText(std::to_string(result.MaxCombo));
  if (_scoreRank) {
    // The log carries a rank for the plain score only as a stored value; the rank for the
    // technical score is worked out from that score here.
    _scoreRank->SetUp(viewType == ScoreViewType::TechnicalScore
                          ? std::optional(LiveCalculator::GetTechnicalScoreRank(result.TechnicalScore))
                          : result.ScoreRank,
                      viewType);
  }
  if (_comboRank) _comboRank->SetUp(result.ComboRank, result.ClearRank);
  _clearRankIcon->SetData(result.ClearRank);
  // Hides the icons beyond the log's charts: for 3 charts, those at index 0 to 2 show and the rest
  // disappear.
  for (int index = 0; index < _difficulties.Count(); ++index) {
    const bool played = index < log->ChartIds.Count();
    _difficulties[index]->SetActive(played);
    if (played) _difficulties[index]->SetData(ChartMaster::Get(log->ChartIds[index])->Difficulty);
  }
  // An id of 0 means that no stamp was left, so the button goes and no texture is requested.
  _stampButton->SetActive(log->StampId > 0);
  if (log->StampId > 0) BindAsync(StampMaster::GetTextureAsync(log->StampId), _stampImage).Forget();
  _comment->SetText(log->Comment);
  if (const auto& context = Context()) {
    // Strictly later: a log written exactly at the border is not new.
    _newBadge->SetActive(log->CreatedAt > context->NewBorder);
    // The owner may delete every log, a visitor only those he wrote himself.
    _deleteButton->SetActive(context->IsMySetlist || Player::IsMe(log->Profile->Id));
  }
}

// To be called once per view, since each call adds another set of handlers and one press would
// then change the sort order repeatedly.
Task<> ScoreLogView::InitializeAsync(Ref<ScoreLogViewContext> context) {
  Initialize(context);
  AddSE(_sortButton->OnClick()).Subscribe(this, [this] {
    _sortType = GetNext(_sortType);
    Render();
  });
  _scoreToggleButton->Initialize(true);
  _scoreToggleButton->OnChange().Subscribe(this, [this](ScoreViewType) { Render(); });
  return {};
}

void ScoreLogView::InitializeView(const Ref<ScoreLogListCell>& view) {
  // The cell is given the toggle rather than its current value, so each redraw picks up the type
  // chosen at that time.
  view->SetScoreViewType(_scoreToggleButton);
  view->OnPressedDelete().Subscribe(this, [this](const Ref<DJBoothScoreLog>& log) { _onPushDelete.OnNext(log); });
}

void ScoreLogView::Render() {
  _sortTypeText->SetText(EnumHelper::GetName(_sortType));
  // Without a page, as in an empty guest book, the title is hidden and the list emptied before
  // anything of the model is read.
  SetActiveFromParent(_setListName, _model != nullptr);
  if (!_model) {
    SetList({});
    return;
  }
  _medleyGrid->SetData(_model->Musics, false);
  _setListName->SetText(_model->Title);
  _setListName->Play();
  SetList(_model->GetLogs(_sortType, _scoreToggleButton->CurrentType()));
}

Task<> ScoreLogListView::SetDataAsync(Array<Ref<DJBoothScoreLog>> scoreLogs, Ref<ScoreLogViewContext> context) {
  co_await _scoreLogView->InitializeAsync(context);
  // The pages must be ready before the index is subscribed to below, as that handler reads them
  // and also draws the first page.
  _pages = ScoreLogModel::Paginate(scoreLogs);
  _indicator->SetUp(_pages.Count());
  AddSE(_prevArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { _pageIndex.SetValue(_pageIndex.Value() - 1); });
  AddSE(_nextArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { _pageIndex.SetValue(_pageIndex.Value() + 1); });
  _pageIndex.Subscribe(this, [this](int index) {
    // The arrows are what keeps the index in range, since their handlers add or subtract 1
    // unchecked. Of 3 pages, index 0 allows only next and index 2 only previous; with no pages
    // both are off and the view gets null.
    _prevArrow->SetInteractable(index > 0);
    _nextArrow->SetInteractable(index < _pages.Count() - 1);
    _indicator->MoveTo(index);
    _scoreLogView->SetData(index < _pages.Count() ? _pages[index] : nullptr);
    _scoreLogView->Render();
  });
  _scoreLogView->OnPushDelete().Subscribe(this, [this](const Ref<DJBoothScoreLog>& log) { return DeleteAsync(log); });
}

Task<> ScoreLogListView::DeleteAsync(Ref<DJBoothScoreLog> log) {
  if (!co_await ShowConfirmAsync(GameText::CommentDeleteConfirm, GameText::Cancel, GameText::Delete)) co_return;
  // Refused for want of the log, it is gone all the same: the other side of the book deleted it meanwhile, or this
  // is a deletion sent again after its answer was lost.
  co_await ApiClient::Create<IDJBoothService>().DeleteScoreLogAsync.Handling(ApiStatusCode::DataError)(log->Id);
  // Removes the log from the page's model, then draws the list from it again. A page that loses
  // its last log remains, with its title and songs over an empty list.
  _pages[_pageIndex.Value()]->RemoveLog(log);
  _scoreLogView->Render();
}

}  // namespace Game
