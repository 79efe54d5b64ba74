#pragma once

#include "game/app/save_data/music_select_save_data.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "game/events/rave/music_select/rave_song_filters.h"
#include "game/music_select/detail/music_detail_window_base.h"
#include "game/music_select/list/song_list_layouts.h"
#include "game/music_select/music_picker_base.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/music/music_select_cell.h"
#include "game/ui/sort_filter/sort_filter_model.h"
#include "game/ui/sort_filter/sort_filter_view.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class MusicDetailFavoriteButton;
class MusicSearch;
class RaveMusicSelectHintView;
class ScoreText;

/// A song that the player has recorded in the rave, with its recording.
struct RecordingModel : RefCounted {
  RecordingModel(Ref<MusicMaster> master, Ref<EventRaveRecordingLive> recordingLive)
      : Master(std::move(master)), RecordingLive(std::move(recordingLive)) {}

  const Ref<MusicMaster> Master;
  const Ref<EventRaveRecordingLive> RecordingLive;
};

/// The player's choices in the rave's song select.
class RaveMusicSelectSaveData : public SaveData<RaveMusicSelectSaveData>, public SongListRecord<IMusicSelectSaveData> {
 public:
  /// Behind the frame, as the music select's own.
  void Save() override { SaveSoon(); }

  int SelectedMusicId = 0;
  MusicSelectDisplayMode DisplayMode = MusicSelectDisplayMode::OneLine;
  RECORD(RaveMusicSelectSaveData, _sortFilterSetting, _isOpenTagWindow, SelectedMusicId, DisplayMode);
};

/// The recordings of the rave, sorted, filtered by trend, hint, category and unit, and searched. Equal keys keep the
/// server's order.
class RaveMusicSelectModel : public SortFilterModel<Ref<RecordingModel>> {
 public:
  RaveMusicSelectModel(Ref<RaveMusicSelectSaveData> saveData, Array<Ref<RecordingModel>> entries,
                       Ref<RaveTrendFilterSource> hints);
  ~RaveMusicSelectModel() override;

  Array<Ref<RecordingModel>> CurrentFilteredData() const override;
  /// Saves the song as the one selected.
  void Select(const Ref<RecordingModel>& entry);
  /// Among all the recordings, shown or not; none when the saved song has none.
  Ref<RecordingModel> GetSelectedChartModel() const;
  MusicRaveSortType SortType() const { return static_cast<MusicRaveSortType>(CurrentSetting()->SortType()); }
  MusicSelectDisplayMode DisplayMode() const { return _saveData->DisplayMode; }
  /// Kept by the next save.
  void ToggleDisplayMode(int index) { _saveData->DisplayMode = static_cast<MusicSelectDisplayMode>(index); }
  const Ref<MusicSearch>& Search() const { return _search; }

 private:
  Ref<RaveMusicSelectSaveData> _saveData;
  Ref<MusicSearch> _search;
};

/// A recorded song in any of the layouts.
class RaveMusicSelectCell : public MusicSelectCell {
  COMPONENT(RaveMusicSelectCell, MusicSelectCell);

 public:
  /// Leaves the cell unselected.
  void UpdateData(const Ref<RecordingModel>& model);

  Ref<RecordingModel> Recording;

 private:
  OptionalRef<ScoreText> _recordedScore;
};

/// One of the rave song select's layouts.
class IRaveMusicSelectView {
 public:
  virtual ~IRaveMusicSelectView() = default;
  virtual void SetShown(bool isShown) = 0;
  virtual Observable<Ref<RecordingModel>> OnSelected() const = 0;
  virtual Observable<Ref<RecordingModel>> OnHold() const = 0;
  virtual void SetData(Array<Ref<RecordingModel>> entries) = 0;
  /// Marks the entry and brings it into view, or else returns to where the list was before `SetData`.
  virtual void Select(const Ref<RecordingModel>& entry, bool needsRestorePosition) = 0;
};

class RaveMusicSelectGridCell : public SelectableListItemViewBase<Ref<RecordingModel>> {
  COMPONENT(RaveMusicSelectGridCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<RecordingModel>& model) override { Cell->UpdateData(model); }
  Observable<> OnSelected() const override { return Cell->OnPressedCell(); }

  Ref<RaveMusicSelectCell> Cell;
};

using RaveMusicSelectGridListManager = SongGridView<RaveMusicSelectGridCell, Ref<RecordingModel>>;

/// The grid and, on an object with "OneLine" in its name, the list of recorded songs.
class RaveMusicSelectGridView : public RaveMusicSelectGridListManager, public IRaveMusicSelectView {
  COMPONENT(RaveMusicSelectGridView, RaveMusicSelectGridListManager);

 public:
  void SetShown(bool isShown) override { SetActive(isShown); }
  Observable<Ref<RecordingModel>> OnSelected() const override { return Base::OnSelected(); }
  Observable<Ref<RecordingModel>> OnHold() const override { return Base::OnHold(); }
  void SetData(Array<Ref<RecordingModel>> entries) override { SetItems(std::move(entries)); }
  void Select(const Ref<RecordingModel>& entry, bool needsRestorePosition) override {
    SelectItem(entry, needsRestorePosition);
  }
};

/// The recorded songs fanned out on a wheel.
class RaveMusicSelectCarousel : public SongCarousel<Ref<RecordingModel>>, public IRaveMusicSelectView {
  COMPONENT(RaveMusicSelectCarousel, SongCarousel);

 public:
  void SetShown(bool isShown) override { Show(isShown); }
  Observable<Ref<RecordingModel>> OnSelected() const override { return OnPlayerSelected(); }
  Observable<Ref<RecordingModel>> OnHold() const override { return Base::OnHold(); }
  void SetData(Array<Ref<RecordingModel>> entries) override { Base::SetData(std::move(entries)); }
  /// The module places the wheel itself.
  void Select(const Ref<RecordingModel>& entry, bool needsRestorePosition) override {}
  void Select(const Ref<RecordingModel>& entry) { SelectItem(entry); }
};

class RaveMusicSelectCarouselCell : public SongCarouselCell<Ref<RecordingModel>> {
  COMPONENT(RaveMusicSelectCarouselCell, SongCarouselCell);

 public:
  void Initialize() override;
  void UpdateContent(const Ref<RecordingModel>& model) override;

 private:
  /// The middle cell plays its song's bars; the others show the still mark.
  void OnSelected();
  void OnDeselected();

  Ref<RaveMusicSelectCell> _cell;
};

/// The window beside the recorded songs: the selected one's jacket, names, best recorded score and the trend groups
/// that the player knows it to be of.
class RaveMusicSelectWindow : public MusicDetailWindowBase {
  COMPONENT(RaveMusicSelectWindow, MusicDetailWindowBase);

 public:
  void OnSelectMusic(const Ref<RecordingModel>& entry, const MusicHintIds& nowMusicHintIds, Shared::ScoreViewType type);
  /// The window shows recordings, not charts.
  void OnSelectChart(const Ref<ChartModel>& model) override {}
  /// With the OK sound.
  Observable<Ref<RecordingModel>> OnDecide() const;
  Observable<> OnUpdateFavorite() const;
  void SetDecideButtonActive(bool isActive);

 private:
  Ref<RawImage> _jacketImage;
  Ref<ScoreText> _bestScore;
  Ref<MusicDetailFavoriteButton> _favoriteButton;
  Ref<Button> _achieveButton;
  Ref<GameObject> _lessonHideObject;
  Array<Ref<GameObject>> _disableInFirstTutorial;
  /// Element i shows trend group i + 1.
  Array<Ref<RaveMapClubTrendRank>> _trendRanks;
  Ref<RecordingModel> _currentRecording;
};

/// The sort and filter panel of the recorded songs.
class RaveMusicSortFilterView : public SortFilterViewBase<MusicRaveFilterType, MusicRaveSortType> {
  COMPONENT(RaveMusicSortFilterView, SortFilterViewBase);
};

/// The list of recorded songs in three layouts with sort and filter, tags, search and the shifts' hints; it selects
/// one for its host's window and plays its preview. It is initialised once, so hosts declare it as
/// `Module<RaveMusicSelectModule, SlotPolicy::ForceUnload>`.
class RaveMusicSelectModule : public MusicPickerBase {
  COMPONENT(RaveMusicSelectModule, MusicPickerBase);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<RaveMusicSelectWindow> detailWindow, MusicHintIds nowMusicHintIds,
                         MusicHintIds nextMusicHintIds, bool showLesson, bool isForceFairUseOnly);
  Task<> OpenAsync() override;
  void StopScroll();

 private:
  Array<Ref<IRaveMusicSelectView>> Layouts() const;
  void ApplyDisplayMode();
  /// The selected song if it is shown, else the first that is; none for an empty list.
  Ref<RecordingModel> GetSelectedFilteredModel() const;
  void OnUpdateMusic(bool needsScroll, bool needsRestorePosition);
  void SelectChart(const Ref<RecordingModel>& entry, bool needsRestorePosition);
  Task<> PreviewAsync(Ref<MusicMaster> music, float delay);
  Task<> ShowDetailPopupAsync(Ref<MusicMaster> music);

  Ref<RaveMusicSelectGridView> _gridView;
  Ref<RaveMusicSelectGridView> _oneLineGridView;
  Ref<RaveMusicSelectCarousel> _carouselView;
  Ref<RaveMusicSelectHintView> _hintWindow;

  Ref<IRaveMusicSelectView> _currentView;
  Weak<RaveMusicSelectWindow> _detailWindow;
  AutoCancellationTokenSource _previewCanceller;
  Ref<RaveMusicSelectModel> _model;
  MusicHintIds _nowMusicHintIds;
};

/// The song of one unit deck, chosen among the player's recordings of the event; opened from a live's result, the
/// recordings to look over.
class EventRaveMusicSelectPresenter : public StandardSceneBase {
  COMPONENT(EventRaveMusicSelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, MusicHintIds nowMusicHintIds, MusicHintIds nextMusicHintIds,
                         std::optional<int> deckIndex = std::nullopt);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  Task<> DecideAsync(Ref<RecordingModel> entry);

  Module<RaveMusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<RaveMusicSelectWindow> _detailWindow;
  /// To the recording live, which records more songs.
  Ref<Button> _recordingButton;

  std::optional<int> _deckIndex;
};

}  // namespace Game
