#pragma once

#include "game/live_result/frame/live_result_presenter_base.h"
#include "game/masters/fwd.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class ChartModel;
class RecommendCell;

/// The last of the results: a few songs to play next, straight from here.
class LiveResultRecommendPresenter : public LiveResultPresenterBase {
  COMPONENT(LiveResultRecommendPresenter, LiveResultPresenterBase);

  Task<> InitializeInternalAsync() override;
  Task<> PresentAsync() override;
  void ShowButtons() override;

  /// Turned on, the recommendations are left out until the day is over.
  static void SetSkipSetting(bool isSkip);
  void AddCells();
  void Select(const Ref<ChartMaster>& chart, int reasonId);
  Ref<ChartModel> GetChartModel() const;
  Task<> DecideAsync();

  Ref<RecommendCell> _baseCell;
  Ref<GameObject> _emptyMessage;
  Ref<Button> _decideButton;
  Ref<Toggle> _skipSettingToggle;
  Ref<Text> _difficultyLockedText;

  Array<Ref<RecommendCell>> _cells;
  Ref<ChartMaster> _selectedChartMaster;
  int _selectReasonId = 0;
  AutoCancellationTokenSource _previewCanceller;
};

}  // namespace Game
