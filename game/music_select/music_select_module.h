#pragma once

#include "game/music_select/music_picker_base.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/enums/music_enums.h"
#include "shared/fwd.h"

namespace Game {

class ChartModel;
class IMusicSelectModel;
class IMusicSelectView;
class MusicDetailWindowView;
class MusicSearchWindow;
class MusicSelectCarousel;
class MusicSelectGridView;
class MusicSelectModel;
class MusicSelectTagView;
class MusicSelectToggleButton;
class MusicSelectWindowBase;
class IMusicSelectSaveData;
class ScoreToggleButton;
class SortFilterView;
class SlidingWindow;
struct MusicShopSaveData;

/// The song picker. It fills the left of a `<SceneBody>`, leaves the right 816 to its host's detail window, and plays
/// the selected song's preview; what deciding a song does is the host's business. It is initialised once, so hosts
/// declare it as `Module<MusicSelectModule, SlotPolicy::ForceUnload>`.
class MusicSelectModule : public MusicPickerBase {
  COMPONENT(MusicSelectModule, MusicPickerBase);

 public:
  enum class Mode { Solo, Multi, DJSimulator };

  struct InitializeParam {
    bool ShowLesson = false;
    MusicSelectModule::Mode Mode = MusicSelectModule::Mode::Solo;
    bool IsForceFairUseOnly = false;
    /// The rating's filter applies, and cells mark its songs.
    bool IsRated = false;
  };

  /// The charts that a picker lists, in the table's order. The DJ simulator also gets a placeholder, of no difficulty,
  /// for each song without charts.
  static Array<Ref<ChartModel>> ListCharts(const InitializeParam& param);

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<MusicSelectWindowBase> detailWindow, InitializeParam param);
  Task<> InitializeAsync(Ref<MusicSelectWindowBase> detailWindow) { return InitializeAsync(detailWindow, {}); }
  /// Lists only those songs, on the wheel and without tags, sorting or search.
  Task<> InitializeAsFilteredAsync(Ref<MusicSelectWindowBase> detailWindow, Array<int> musicIds,
                                   ChartDifficulty difficulty);

  Array<Ref<ChartModel>> FilteredCharts() const;
  /// The selected chart if it is shown, else the first that is; empty for an empty list.
  Ref<ChartModel> GetSelectedFilteredModel() const;
  void StopScroll();
  /// Ends the preview that waits for its song, for a screen that goes on without the list.
  void StopPreview() { _previewCanceller.Cancel(); }
  Task<> ShowDetailPopupAsync(Ref<MusicMaster> music);
  /// Selects the song's listed chart, at the selected chart's difficulty when it has one; a song not listed is left.
  void SelectMusic(int musicId);

 protected:
  /// Lays out the list of a model of the caller's making, with its panels and its selection, and starts the selected
  /// song's preview. The score toggle is left to the caller.
  void InitializeList(const Ref<MusicSelectWindowBase>& detailWindow, Mode mode, const Ref<MusicSelectModel>& model,
                      const Ref<IMusicSelectSaveData>& saveData, bool isRated);
  Ref<ScoreToggleButton> ScoreToggle() const { return _scoreToggleButton; }

 private:
  void SetUpLayouts(const Ref<MusicSelectModel>& model);
  /// What every list shares: a touch or a hold of a song, the detail window's controls, and the selected song's
  /// preview, which the task waits for.
  Task<> InitializeCommonAsync(bool isRated);
  void SetUpDetailView(const Ref<MusicDetailWindowView>& view);

  Array<Ref<IMusicSelectView>> Layouts() const;
  void ShowLayout(const Ref<IMusicSelectView>& layout);

  void OnUpdateChart(bool needsRestorePosition);
  void SelectChart(const Ref<ChartModel>& chart, bool needsRestorePosition);
  void SwitchDifficulty(ChartDifficulty difficulty);
  Task<> BuyAsync(Ref<MusicMaster> music);
  /// Cancels the preview that was about to start.
  Task<> PreviewAsync(Ref<ChartModel> chart, float delay);

  Ref<MusicSelectCarousel> _carouselView;
  Ref<MusicSelectGridView> _gridView;
  Ref<MusicSelectGridView> _oneLineGridView;
  Ref<ScoreToggleButton> _scoreToggleButton;
  /// Shown, and hidden, in every mode but solo.
  Array<Ref<GameObject>> _multiShowObjects;
  Array<Ref<GameObject>> _multiHideObjects;
  /// The controls that a list of given songs does without.
  Array<Ref<GameObject>> _fullListObjects;

  Mode _mode = Mode::Solo;
  Ref<IMusicSelectModel> _model;
  Ref<IMusicSelectView> _currentView;
  Weak<MusicSelectWindowBase> _detailWindow;
  Ref<MusicShopSaveData> _shopSaveData;
  AutoCancellationTokenSource _previewCanceller;
};

}  // namespace Game
