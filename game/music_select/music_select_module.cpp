/*
 * Runs the song picker by tying a model to three interchangeable layouts, a detail window and the
 * song preview. The full list and the list of given songs are set up differently but share
 * `InitializeCommonAsync`. Changes to the list's contents go through `OnUpdateChart`, which
 * refills the current layout and then selects a chart; a touch goes straight to `SelectChart`.
 * That method keeps the layout, model, detail window and preview in step. A model, a current
 * layout and the shop save data must be in place before either runs.
 */
#include "game/music_select/music_select_module.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/player_songs.h"
#include "game/app/save_data/music_shop_save_data.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "game/music_select/friend_scores/friend_score_comparison_popup.h"
#include "game/music_select/list/music_select_carousel.h"
#include "game/music_select/list/music_select_grid_view.h"
#include "game/music_select/music_select_model.h"
#include "game/music_select/tags/music_search_window.h"
#include "game/music_select/tags/music_select_tag_view.h"
#include "game/ui/music/music_detail_popup.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/achieve_list_pop_up.h"
#include "game/ui/sort_filter/sort_filter_view.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

namespace {

/// Songs that are passed faster than this cost neither a key request nor a cue sheet.
constexpr float PreviewDelay = 0.5f;

}  // namespace

REGISTER(MusicSelectModule, _carouselView, _gridView, _oneLineGridView, _scoreToggleButton, _multiShowObjects,
         _multiHideObjects, _fullListObjects);

Array<Ref<ChartModel>> MusicSelectModule::ListCharts(const InitializeParam& param) {
  const bool isSimulator = param.Mode == Mode::DJSimulator;
  // Either source is enough: the host can force the restriction, and the player's option can add
  // it but not lift it.
  const bool isFairUseOnly = param.IsForceFairUseOnly || Option::Current()->IsShowOnlyFairUseMusic;
  const auto songs = MusicMaster::Where([&](const auto& music) {
    return MusicRules::CanShow(*music) && (param.ShowLesson || !music->IsLesson()) &&
           (!isFairUseOnly || music->CanFairUse);
  });
  const ChartSectionType section = isSimulator ? ChartSectionType::DJSimulator : ChartSectionType::Middle;
  // `songs` holds what may be shown and `playableIds` the part valid for this section. The
  // simulator's placeholders below draw on the wider set.
  const auto playableIds = songs.Where([&](const auto& music) { return MusicRules::IsValid(*music, section); })
                               .Select([](const auto& music) { return music->Id; })
                               .ToSet();
  auto charts = ChartMaster::Where(
      [&](const auto& chart) { return playableIds.Contains(chart->MusicPrimaryKey) && chart->IsValid(); });

  if (isSimulator) {
    // Taken from the whole chart table rather than from `charts`. A song whose charts were
    // filtered out above therefore gets no placeholder; one with no chart in the table does.
    const auto chartedIds =
        ChartMaster::GetList().Select([](const auto& chart) { return chart->MusicPrimaryKey; }).ToSet();
    for (const auto& music : songs) {
      // Only the song's ID is filled in, so code that meets a placeholder can reach its song but
      // should not expect real chart data.
      if (!chartedIds.Contains(music->Id)) charts.Add(New<ChartMaster>())->MusicPrimaryKey = music->Id;
    }
  }
  return charts.Select(
      [](const auto& chart) { return New<ChartModel>(chart, Player::Songs().FindClearInfo(chart->Id)); });
}

Task<> MusicSelectModule::InitializeAsync(Ref<MusicSelectWindowBase> detailWindow, InitializeParam param) {
  const auto saveData = MusicSelectSaveData::Load();
  const auto model = New<MusicSelectModel>(saveData, ListCharts(param), detailWindow->IsMedley(), param.IsRated);
  // Has to come before the toggle is set up: it subscribes to the model's updates and loads the
  // shop save data, and the toggle's first report needs both.
  InitializeList(detailWindow, param.Mode, model, saveData, param.IsRated);
  // The toggle reports its type at once, which fills the list.
  _scoreToggleButton->Initialize(true, saveData);
  _scoreToggleButton->OnChange().Subscribe(this, [model](ScoreViewType type) { model->UpdateScoreViewType(type); });
  return {};
}

void MusicSelectModule::InitializeList(const Ref<MusicSelectWindowBase>& detailWindow, Mode mode,
                                       const Ref<MusicSelectModel>& model, const Ref<IMusicSelectSaveData>& saveData,
                                       bool isRated) {
  _detailWindow = detailWindow;
  _mode = mode;
  for (const auto& object : _multiShowObjects) object->SetActive(_mode != Mode::Solo);
  for (const auto& object : _multiHideObjects) object->SetActive(_mode == Mode::Solo);

  // Set before the layouts and panels, whose handlers reach the list through `_model`.
  _model = model;
  SetUpLayouts(model);
  SetUpSortFilter(model, [model] { return EnumHelper::GetName(model->SortType()); });
  // Sorting, filtering, searching and a new score type all refresh the model, and this is where
  // the screen follows.
  model->OnUpdateSetting().Subscribe(this, [this] { OnUpdateChart(false); });
  SetUpSearch(model->Search(), saveData);
  // The song's key comes from the server: the preview starts as the screen slides in, instead of holding it back.
  InitializeCommonAsync(isRated).Forget();
}

Task<> MusicSelectModule::InitializeAsFilteredAsync(Ref<MusicSelectWindowBase> detailWindow, Array<int> musicIds,
                                                    ChartDifficulty difficulty) {
  _detailWindow = detailWindow;
  _model = New<MusicSelectFilteredModel>(musicIds, difficulty);
  ShowLayout(_carouselView);
  TagView()->Hide();
  for (const auto& object : _fullListObjects) object->SetActive(false);
  // Loads the shop save data that `SelectChart` uses, so it must precede the toggle, whose report
  // fills this list. `_mode` keeps its default, solo.
  co_await InitializeCommonAsync(false);
  _scoreToggleButton->Initialize(true);
  _scoreToggleButton->OnChange().Subscribe(this, [this] { OnUpdateChart(false); });
}

void MusicSelectModule::SetUpLayouts(const Ref<MusicSelectModel>& model) {
  // Keeps a stored mode within the toggles on screen: with three toggles, a saved 5 becomes 2. The
  // index also picks from `Layouts()`, so toggles and layouts must share one order.
  const int savedIndex = Clamp(ToInt(model->DisplayMode()), 0, ToggleCount() - 1);
  ShowLayout(Layouts()[savedIndex]);
  // Only the current layout is given data, so one that has just been shown must be filled by
  // `OnUpdateChart`.
  SetUpToggles(savedIndex, [this, model](int index) {
    model->ToggleDisplayMode(index);
    ShowLayout(Layouts()[index]);
    OnUpdateChart(false);
  });
}

// This is a plain function, not a coroutine: all the wiring is done when it returns, and only the
// preview is left in the task. `InitializeList` can therefore forget the task and still rely on
// the subscriptions.
Task<> MusicSelectModule::InitializeCommonAsync(bool isRated) {
  _shopSaveData = MusicShopSaveData::Load();
  // All layouts are wired, not just the one shown, so switching between them needs no further
  // subscriptions.
  for (const auto& layout : Layouts()) {
    layout->SetContext({.IsRated = isRated, .ScoreType = _scoreToggleButton});
    layout->OnSelected().Subscribe(this, [this](const Ref<ChartModel>& chart) { SelectChart(chart, false); });
    layout->OnHold().Subscribe(
        this, [this](const Ref<ChartModel>& chart) { return ShowDetailPopupAsync(chart->Master->Music()); });
  }

  const Ref<MusicSelectWindowBase> window = _detailWindow.Lock();
  // Hosts may bring other kinds of window. The buy button and the detail controls are connected
  // only if the window has them.
  if (const auto detail = window.As<MusicDetailWindowBase>()) {
    detail->ScoreViewType = _scoreToggleButton;
    detail->OnPushBuyButton().Subscribe(
        this, [this](const Ref<ChartModel>& chart) { return BuyAsync(chart->Master->Music()); });
  }
  if (const auto view = window.As<MusicDetailWindowView>()) SetUpDetailView(view);
  return PreviewAsync(GetSelectedFilteredModel(), 0);
}

void MusicSelectModule::SetUpDetailView(const Ref<MusicDetailWindowView>& view) {
  view->OnChangeDifficulty().Subscribe(this, [this](ChartDifficulty difficulty) { SwitchDifficulty(difficulty); });
  view->OnUpdateFavorite().Subscribe(this, [this] { OnUpdateChart(true); });
  view->OnPushAchieveButton().Subscribe(this, [this]() -> Task<> {
    const auto chart = GetSelectedFilteredModel();
    // An empty list has no chart to show achievements for, so the handler ends with a finished
    // task.
    if (!chart) return {};
    const Ref<ClearInfo> record = chart->ClearInfo;
    return ShowPopupAsync<AchieveListPopUp>(chart->Master, chart->Master->GetAchieves(record, record), record);
  });
  view->OnPushRankingButton().Subscribe(this, [this] {
    return ShowPopupAsync<FriendScoreComparisonPopup>(GetSelectedFilteredModel(), _scoreToggleButton->CurrentType());
  });
}

Array<Ref<ChartModel>> MusicSelectModule::FilteredCharts() const { return _model->CurrentFilteredData(); }

Ref<ChartModel> MusicSelectModule::GetSelectedFilteredModel() const {
  const auto shown = FilteredCharts();
  const auto selected = _model->GetSelectedChartModel();
  // If a filter hides the selected chart, the first one shown stands in. `OnUpdateChart` then
  // passes it to `SelectChart`, which makes it the model's selection as well.
  return shown.Contains(selected) ? selected : shown.FirstOrDefault();
}

void MusicSelectModule::StopScroll() {
  if (_carouselView->IsActiveSelf() && _carouselView->Items().Any()) _carouselView->StopScroll();
}

Array<Ref<IMusicSelectView>> MusicSelectModule::Layouts() const { return {_carouselView, _gridView, _oneLineGridView}; }

void MusicSelectModule::ShowLayout(const Ref<IMusicSelectView>& layout) {
  _currentView = layout;
  // Shows exactly one layout but gives it no data; that is left to the caller or to the first list
  // update.
  for (const auto& each : Layouts()) each->SetShown(each == layout);
}

void MusicSelectModule::OnUpdateChart(bool needsRestorePosition) {
  // The data goes in before `SelectChart` runs, because the layout has to hold the chart it is
  // asked to select.
  _currentView->SetData(FilteredCharts());
  const auto chart = GetSelectedFilteredModel();
  _detailWindow->SetActive(chart != nullptr);
  if (chart) return SelectChart(chart, needsRestorePosition);

  OpenFilterForEmptyList();
  // The simulator plays no previews here, so there is none to cancel and its sound is left alone.
  if (_mode == Mode::DJSimulator) return;
  // Cancelled before the background music starts, so that a preview still waiting for its delay or
  // its key cannot cut in.
  _previewCanceller.Cancel();
  SoundPlayer::PlayBGM();
}

// Expects a chart that is in the current layout. It does not refill the list, so a caller whose
// change alters the listed charts goes through `OnUpdateChart`.
void MusicSelectModule::SelectChart(const Ref<ChartModel>& chart, bool needsRestorePosition) {
  _currentView->Select(chart, needsRestorePosition);
  _model->Select(chart);
  _detailWindow->OnSelectChart(chart);
  TagView()->UpdateMusic(chart->Master->MusicPrimaryKey);
  _shopSaveData->MarkAsChecked(chart->Master->MusicPrimaryKey);
  PreviewAsync(chart, PreviewDelay).Forget();
}

void MusicSelectModule::SelectMusic(int musicId) {
  const auto selected = GetSelectedFilteredModel();
  Ref<ChartModel> found;
  for (const auto& chart : FilteredCharts()) {
    if (chart->Master->MusicPrimaryKey != musicId) continue;
    // The first listed chart of the song is a fallback, replaced by one at the selected
    // difficulty. If the song lists charts A, B and C while B is selected, `found` goes from A to
    // B and C leaves it alone.
    if (!found || (selected && chart->Master->Difficulty == selected->Master->Difficulty)) found = chart;
  }
  if (found) SelectChart(found, false);
}

void MusicSelectModule::SwitchDifficulty(ChartDifficulty difficulty) {
  if (!_model->SwitchChartDifficulty(difficulty)) {
    return ShowMessageAsync(GameText::CannotSwitchDueToFilterSettings).Forget();
  }
  // A list by level holds every difficulty, so there the new chart lies somewhere else.
  const auto fullList = _model.As<MusicSelectModel>();
  OnUpdateChart(!fullList || fullList->SortType() != MusicSortType::Level);
}

Task<> MusicSelectModule::PreviewAsync(Ref<ChartModel> chart, float delay) {
  if (!chart || _mode == Mode::DJSimulator) co_return;
  // Taking a token cancels the preview before it. With songs passed 0.2 seconds apart, each wait
  // of 0.5 seconds is cut short until the player stops, and only the last song is requested.
  const CancellationToken token = _previewCanceller.Token();
  if (delay > 0) co_await Delay(delay, token);
  co_await chart->Master->Music()->PlayPreviewAsync(token);
}

Task<> MusicSelectModule::BuyAsync(Ref<MusicMaster> music) {
  StopScroll();
  const MusicRules::MusicUnlockInfo unlock = MusicRules::GetUnlockInfo(*music);
  // Without an unlock action there is nothing to run directly, so the detail popup opens instead.
  if (!unlock.Action) return ShowDetailPopupAsync(music);
  unlock.Action();
  return {};
}

Task<> MusicSelectModule::ShowDetailPopupAsync(Ref<MusicMaster> music) {
  const auto popup = co_await PopupCreator::CreateAsync<MusicDetailPopup>();
  // Holds the module weakly, since the popup may call back after the module is gone. The list is
  // redrawn at its present position.
  const auto redraw = [self = Weak(this)] {
    if (self) self->OnUpdateChart(true);
  };
  popup->OnUpdateFavorite().Subscribe(this, redraw);
  _shopSaveData->MarkAsChecked(music->Id);

  MusicDetailOffers offers{.OnBuy = redraw};
  // Unlock offers are made in solo mode only. An owned song gets an empty unlock info, so the
  // popup receives neither an extra caption nor an extra action.
  if (_mode == Mode::Solo) {
    // A gift changes nothing here, but the popup offers one only to a caller that listens.
    offers.OnGift = [] {};
    const MusicRules::MusicUnlockInfo unlock =
        Player::Songs().IsOwnedMusic(music) ? MusicRules::MusicUnlockInfo() : MusicRules::GetUnlockInfo(*music);
    offers.ExtraCaption = unlock.Text;
    offers.ExtraAction = unlock.Action;
  }
  co_await popup->ShowAsync(music, offers);
}

}  // namespace Game
