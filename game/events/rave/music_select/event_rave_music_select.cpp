/*
 * Shows the songs that the player has recorded in the event, so that one can be chosen for a unit
 * deck or just looked over. The server's recordings are joined with the music master into entries,
 * which the model sorts, filters and searches, and the module hands the result to the one layout
 * in view. A change of sort, filter, search, favourite or layout runs through OnUpdateMusic, while
 * a player's pick goes straight to SelectChart, which brings list, save data, window, tags and
 * preview into step. The presenter turns a decided entry into a saved deck song and goes back.
 */
#include "game/events/rave/music_select/event_rave_music_select.h"

#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/serialization/record_definition.h"
#include "engine/ui/controls.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/live.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/events/rave/music_select/rave_music_hint.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_rave_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/music_select_model.h"
#include "game/music_select/tags/music_select_tag_view.h"
#include "game/ui/music/music_buttons.h"
#include "game/ui/music/music_detail_popup.h"
#include "game/ui/music/score_widgets.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

DEFINE_RECORD_AS(RaveMusicSelectSaveData, "RaveMusicSelectSaveData");

REGISTER(RaveMusicSelectCell, _recordedScore);
REGISTER(RaveMusicSelectGridCell, Cell);
REGISTER(RaveMusicSelectGridView);
REGISTER(RaveMusicSelectCarousel);
REGISTER(RaveMusicSelectCarouselCell, _cell);
REGISTER(RaveMusicSelectWindow, _jacketImage, _bestScore, _favoriteButton, _achieveButton, _lessonHideObject,
         _disableInFirstTutorial, _trendRanks);
REGISTER(RaveMusicSortFilterView);
REGISTER(RaveMusicSelectModule, _gridView, _oneLineGridView, _carouselView);
REGISTER(EventRaveMusicSelectPresenter, _musicSelectModule, _detailWindow, _recordingButton);

namespace {

using Entry = Ref<RecordingModel>;

/// Songs that are passed faster than this cost neither a key request nor a cue sheet.
constexpr float PreviewDelay = 0.5f;

SortKey KeyOf(MusicRaveSortType type, const Entry& entry) {
  const MusicMaster& music = *entry->Master;
  switch (type) {
    // Release order comes from the master's DefaultOrder number; no date is compared.
    case MusicRaveSortType::ReleaseDate: return music.DefaultOrder;
    case MusicRaveSortType::MusicName: return SortKey(music.ReadName);
    case MusicRaveSortType::BestScore: return entry->RecordingLive->Score;
    case MusicRaveSortType::ArtistName: return music.UnitName();
    case MusicRaveSortType::BPM: return music.MusicBpm;
  }
  // Reached only by a value outside the cases above. Every entry then has the same empty key,
  // which leaves the list in the server's order.
  return {};
}

Array<FilterGroup<Entry>> FilterGroups(Ref<RaveTrendFilterSource> hints) {
  auto groups = RaveTrendFilterGroups<Entry>(
      std::move(hints), [](const Entry& entry) { return entry->Master->Id; },
      [](const Entry& entry) { return entry->RecordingLive.Get(); });
  // None is left out, so a song of that category is found only while no category is chosen.
  groups.Add(CreateFilterItems<Entry>(
      EnumHelper::GetValues<MusicCategory>().Except({MusicCategory::None}),
      [](const Entry& entry, MusicCategory category) { return entry->Master->Category == category; }));
  FilterGroup<Entry> units;
  const auto songs = MusicMaster::GetList();
  for (const auto& unit : UnitMaster::GetList()) {
    const int unitId = unit->Id;
    // The test is against the whole music master, not the player's recordings: a unit with songs
    // but no recording still gets its item, and choosing it can empty the list.
    if (!songs.Any([&](const auto& music) { return music->UnitPrimaryKey == unitId; })) continue;
    units.Add(
        {std::string(unit->Name), [unitId](const Entry& entry) { return entry->Master->UnitPrimaryKey == unitId; }});
  }
  groups.Add(std::move(units));
  return groups;
}

}  // namespace

RaveMusicSelectModel::RaveMusicSelectModel(Ref<RaveMusicSelectSaveData> saveData, Array<Ref<RecordingModel>> entries,
                                           Ref<RaveTrendFilterSource> hints)
    : _saveData(std::move(saveData)), _search(New<MusicSearch>([this] { Refresh(); })) {
  Initialize(std::move(entries), _saveData, SortItem<Entry>::CreateItems<MusicRaveSortType>(KeyOf),
             FilterGroups(std::move(hints)));
}

// The search is reference counted and its callback holds a bare `this`, so the tie is cut before
// the model goes.
RaveMusicSelectModel::~RaveMusicSelectModel() { _search->Detach(); }

// Narrows the sorted and filtered list by the search as well, so an entry must pass both. It is
// worked out anew at each call, which is why callers keep the result in a local when they need it
// twice.
Array<Ref<RecordingModel>> RaveMusicSelectModel::CurrentFilteredData() const {
  return SortFilterModel::CurrentFilteredData().Where(
      [this](const Entry& entry) { return _search->Passes(entry->Master->Id); });
}

// Only the id is kept, so the choice still holds when the entries are built anew from the next
// server answer. The save also writes the display mode, which ToggleDisplayMode merely sets in
// memory.
void RaveMusicSelectModel::Select(const Ref<RecordingModel>& entry) {
  _saveData->SelectedMusicId = entry->Master->Id;
  _saveData->Save();
}

Ref<RecordingModel> RaveMusicSelectModel::GetSelectedChartModel() const {
  return AllData().FirstOrDefault(
      [this](const Entry& entry) { return entry->Master->Id == _saveData->SelectedMusicId; });
}

void RaveMusicSelectCell::UpdateData(const Ref<RecordingModel>& model) {
  Recording = model;
  MusicSelectCell::UpdateData(model->Master);
  if (_recordedScore) _recordedScore->SetInt(model->RecordingLive->Score, ScoreViewType::Score);
}

void RaveMusicSelectCarouselCell::Initialize() {
  // The recording is read when the hold happens, not when the subscription is made, because
  // UpdateContent puts other songs into the same cell.
  Base::Initialize();
  _cell->OnHold().Subscribe(this, [this] { Wheel().Hold(Ref(_cell->Recording)); });
}

void RaveMusicSelectCarouselCell::UpdateContent(const Ref<RecordingModel>& model) {
  // UpdateData leaves the cell unselected, so the look of the middle cell has to be put back after
  // it, not before.
  _cell->UpdateData(model);
  if (IsSelected()) {
    OnSelected();
  } else {
    OnDeselected();
  }
}

void RaveMusicSelectCarouselCell::OnSelected() { _cell->StartSelectAnimation(true); }

void RaveMusicSelectCarouselCell::OnDeselected() { _cell->ShowAnimationIcon(false); }

void RaveMusicSelectWindow::OnSelectMusic(const Ref<RecordingModel>& entry, const MusicHintIds& nowMusicHintIds,
                                          Shared::ScoreViewType type) {
  // OnDecide hands out this entry, so it must change together with what the window shows.
  _currentRecording = entry;
  const Ref<MusicMaster>& music = entry->Master;
  BindAsync(music->GetTextureAsync(), _jacketImage).Forget();
  ShowSong(music);
  _bestScore->SetInt(entry->RecordingLive->Score, type);
  _favoriteButton->SetData(music->Id);
  _lessonHideObject->SetActive(!music->IsLesson());
  _achieveButton->SetInteractable(false);
  for (const auto& object : _disableInFirstTutorial) object->SetActive(!TutorialManager::IsTutorial());
  for (int index = 0; index < _trendRanks.Count(); ++index) {
    // Trend groups count from 1 and the array from 0: the first element shows group 1, the third
    // group 3. A rank is faded unless the current hints let the player know the song to be of that
    // group.
    const int groupId = index + 1;
    _trendRanks[index]->SetRank(groupId);
    _trendRanks[index]->SetFadeOut(!IsIdentifiedTrend(entry->RecordingLive.Get(), nowMusicHintIds, groupId, music->Id));
  }
}

Observable<Ref<RecordingModel>> RaveMusicSelectWindow::OnDecide() const {
  // The entry is looked up at the click, so one subscription serves every song that the window
  // shows later.
  return AddSE(DecideButton()->OnClick()).Select([this] { return _currentRecording; });
}

Observable<> RaveMusicSelectWindow::OnUpdateFavorite() const { return _favoriteButton->OnUpdate(); }

void RaveMusicSelectWindow::SetDecideButtonActive(bool isActive) { SetActiveFromParent(DecideButton(), isActive); }

Task<> RaveMusicSelectModule::InitializeAsync(Ref<EventMaster> master, Ref<RaveMusicSelectWindow> detailWindow,
                                              MusicHintIds nowMusicHintIds, MusicHintIds nextMusicHintIds,
                                              bool showLesson, bool isForceFairUseOnly) {
  _detailWindow = detailWindow;
  // Copied here because the parameter is moved into the filter source further down; the window
  // needs the ids at each selection.
  _nowMusicHintIds = nowMusicHintIds;
  const bool isFairUseOnly = isForceFairUseOnly || Option::Current()->IsShowOnlyFairUseMusic;
  // Ids of the songs that may be listed at all. Fair use narrows them when either the host forces
  // it or the player's option asks for it.
  const auto candidates = MusicMaster::Where([&](const auto& music) {
                            return MusicRules::CanShow(*music) && (showLesson || !music->IsLesson()) &&
                                   (!isFairUseOnly || music->CanFairUse);
                          }).Select([](const auto& music) {
                              return music->Id;
                            }).ToSet();
  const auto info = co_await ApiClient::Create<IEventRaveService>().GetMusicInfoAsync(master->Id);
  const auto saveData = RaveMusicSelectSaveData::Load();
  Array<Entry> entries;
  for (const auto& recording : info->RecordingLiveData) {
    // Empty recordings and songs outside the candidates are dropped, so each entry has a recording
    // and a song that may be shown. The loop keeps the server's order, on which equal sort keys
    // rely.
    if (recording && candidates.Contains(recording->MusicId)) {
      entries.Add(New<RecordingModel>(MusicMaster::Get(recording->MusicId), recording));
    }
  }
  const auto hints = New<RaveTrendFilterSource>();
  hints->TrendMusicIds = info->TrendMusicIds;
  hints->NowMusicHintIds = std::move(nowMusicHintIds);
  hints->NextMusicHintIds = std::move(nextMusicHintIds);
  const auto model = New<RaveMusicSelectModel>(saveData, entries, hints);
  _model = model;

  // Needs `_model` for the saved mode, and must run before the first OnUpdateMusic, which writes
  // to `_currentView`.
  ApplyDisplayMode();
  SetUpToggles(ToInt(_model->DisplayMode()), [this](int index) {
    SoundPlayer::Play(OutgameSE::Select);
    // The old layout is hidden and the mode changed before the new one is picked. OnUpdateMusic
    // then fills it, since data goes only to the layout in view and this one may hold an outdated
    // list.
    _currentView->SetShown(false);
    _model->ToggleDisplayMode(index);
    ApplyDisplayMode();
    OnUpdateMusic(true, false);
  });
  SetUpSortFilter(model, [model] { return EnumHelper::GetName(model->SortType()); });
  model->OnUpdateSetting().Subscribe(this, [this] { OnUpdateMusic(true, false); });
  SetUpSearch(model->Search(), saveData);
  _hintWindow = Resources::Instantiate<RaveMusicSelectHintView>("RaveMusicSelect/Hints", GetGameObject());
  _hintWindow->Initialize(master->Id);

  // All three layouts are subscribed once, so switching between them needs no new subscriptions.
  for (const auto& layout : Layouts()) {
    layout->OnSelected().Subscribe(this, [this](const Entry& entry) { SelectChart(entry, false); });
    layout->OnHold().Subscribe(this, [this](const Entry& entry) { return ShowDetailPopupAsync(entry->Master); });
  }
  detailWindow->OnUpdateFavorite().Subscribe(this, [this] { OnUpdateMusic(true, true); });
  if (const auto selected = GetSelectedFilteredModel()) PreviewAsync(selected->Master, 0).Forget();
  // Published once now, which fills the list and shows the sort key on its button.
  model->Refresh();
}

Task<> RaveMusicSelectModule::OpenAsync() { return Base::OpenAsync(); }

void RaveMusicSelectModule::StopScroll() {
  // Only the wheel is stopped; with a grid in view or an empty wheel the call does nothing.
  if (_currentView == _carouselView && _carouselView->Items().Any()) _carouselView->StopScroll();
}

Array<Ref<IRaveMusicSelectView>> RaveMusicSelectModule::Layouts() const {
  // The display mode's number is the index into this array, so reordering it would make saved
  // modes open another layout.
  return {_carouselView, _gridView, _oneLineGridView};
}

void RaveMusicSelectModule::ApplyDisplayMode() {
  const auto layouts = Layouts();
  // A saved number out of range falls to the nearest layout: 5 becomes 2, the one-line list, and
  // -1 becomes 0, the wheel.
  _currentView = layouts[Clamp(ToInt(_model->DisplayMode()), 0, layouts.Count() - 1)];
  for (const auto& layout : layouts) layout->SetShown(layout == _currentView);
}

Ref<RecordingModel> RaveMusicSelectModule::GetSelectedFilteredModel() const {
  const auto shown = _model->CurrentFilteredData();
  const auto selected = _model->GetSelectedChartModel();
  // Without a saved song among the recordings `selected` is null, which no entry is, so the first
  // shown is taken, as it is when a filter hides the saved one.
  return shown.Contains(selected) ? selected : shown.FirstOrDefault();
}

void RaveMusicSelectModule::OnUpdateMusic(bool needsScroll, bool needsRestorePosition) {
  const auto shown = _model->CurrentFilteredData();
  _currentView->SetData(shown);
  const Ref<RaveMusicSelectWindow> window = _detailWindow.Lock();
  window->SetActive(shown.Any());
  if (const auto entry = GetSelectedFilteredModel()) {
    if (!needsScroll) return window->OnSelectMusic(entry, _nowMusicHintIds, ScoreViewType::Score);
    // The wheel's two-argument Select, which SelectChart calls, does nothing, so the wheel is
    // turned here. A pick by the player skips this step, as the wheel is already there.
    if (_currentView == _carouselView) _carouselView->Select(entry);
    // This also saves the entry: if a filter hides the saved song, the first shown replaces it for
    // good, and lifting the filter does not bring the old choice back.
    return SelectChart(entry, needsRestorePosition);
  }
  OpenFilterForEmptyList();
  // Cancelled before the menu music starts, so that a preview still waiting out its delay does not
  // begin over it. The saved song stays as it was.
  _previewCanceller.Cancel();
  SoundPlayer::PlayBGM();
}

void RaveMusicSelectModule::SelectChart(const Ref<RecordingModel>& entry, bool needsRestorePosition) {
  _currentView->Select(entry, needsRestorePosition);
  _model->Select(entry);
  _detailWindow->OnSelectMusic(entry, _nowMusicHintIds, ScoreViewType::Score);
  TagView()->UpdateMusic(entry->Master->Id);
  PreviewAsync(entry->Master, PreviewDelay).Forget();
}

Task<> RaveMusicSelectModule::PreviewAsync(Ref<MusicMaster> music, float delay) {
  // Taken before the wait, so that a cancel during the delay also keeps the preview from being
  // requested.
  const CancellationToken token = _previewCanceller.Token();
  if (delay > 0) co_await Delay(delay, token);
  co_await music->PlayPreviewAsync(token);
}

Task<> RaveMusicSelectModule::ShowDetailPopupAsync(Ref<MusicMaster> music) {
  const auto popup = co_await PopupCreator::CreateAsync<MusicDetailPopup>();
  // The popup keeps this callback for purchases and may outlast the module, hence the weak
  // reference. Either change can alter which songs pass the filters, so the whole list is redrawn
  // at its old position.
  const auto redraw = [self = Weak(this)] {
    if (self) self->OnUpdateMusic(true, true);
  };
  popup->OnUpdateFavorite().Subscribe(this, redraw);
  co_await popup->ShowAsync(music, MusicDetailOffers{.OnBuy = redraw});
}

Task<> EventRaveMusicSelectPresenter::InitializeAsync(Ref<EventMaster> master, MusicHintIds nowMusicHintIds,
                                                      MusicHintIds nextMusicHintIds, std::optional<int> deckIndex) {
  _deckIndex = deckIndex;
  SetTitle(GameText::RecordingMusicList, GameText::MusicSelect);
  co_await _musicSelectModule->InitializeAsync(master, _detailWindow, std::move(nowMusicHintIds),
                                               std::move(nextMusicHintIds), true, false);
  // Without a deck index there is nothing to decide for, and the scene only lists the recordings.
  _detailWindow->SetDecideButtonActive(deckIndex.has_value());
  _detailWindow->OnDecide().Subscribe(this, [this](const Entry& entry) { return DecideAsync(entry); });
  AddSE(_recordingButton->OnClick()).Subscribe(this, [master] {
    Routes::RecordingMusicSelect.OpenAsync(master).Forget();
  });
}

Task<> EventRaveMusicSelectPresenter::DecideAsync(Ref<RecordingModel> entry) {
  if (!_deckIndex) co_return;
  _musicSelectModule->StopScroll();
  const int deckIndex = *_deckIndex;
  const int musicId = entry->Master->Id;
  // The saved list is first filled up with 0 for songs not yet chosen, so that a later deck can be
  // set before an earlier one. Were the count 3, an empty list and index 1 would give 0, the song,
  // 0. An index past the end saves no song.
  RaveDeckHelper::SaveMusic([deckIndex, musicId](EventRaveMusicSelectSaveData& saved) {
    while (saved.MusicIds.Count() < EventRaveData::RaveMusicCount) saved.MusicIds.Add(0);
    if (deckIndex < saved.MusicIds.Count()) saved.MusicIds[deckIndex] = musicId;
  });
  co_await SceneManager::BackAsync();
}

}  // namespace Game
