#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/enums/music_enums.h"

namespace Game {

class ChartDifficultySelector;
class ChartModel;
class ClearInfoView;
class ClearRankStarsIcon;
class DifficultySelectModel;
class MedleyChartView;
class MusicSelectSaveData;

/// Chooses the difficulties of a medley's songs, for all at once or for the one in focus.
class MedleyChartDifficultySelector : public Component {
  COMPONENT(MedleyChartDifficultySelector, Component);

 public:
  /// With `isForceShow`, songs whose term has not begun can be chosen too.
  Task<> InitializeAsync(Array<Ref<DifficultySelectModel>> models, bool isForceShow);
  Array<Ref<ChartModel>> CurrentSelectModels() const;
  /// From now on no tap changes anything.
  void DisableChange();

 private:
  bool IsMedley() const { return _models.Count() > 1; }
  void Focus(int index);
  void ChangeAll(ChartDifficulty difficulty);
  void ChangeFocused(ChartDifficulty difficulty);
  void Remember(ChartDifficulty difficulty);
  void UpdateView();

  Array<Ref<MedleyChartView>> _chartViews;
  Array<Ref<Button>> _toggleModeButtons;
  Ref<GameObject> _allModePanel;
  Ref<GameObject> _singleModePanel;
  Ref<LoopText> _musicName;
  Ref<ClearRankStarsIcon> _stars;
  Ref<ClearInfoView> _clearInfoView;
  Ref<ChartDifficultySelector> _selector;

  Array<Ref<DifficultySelectModel>> _models;
  Ref<MusicSelectSaveData> _saveData;
  AutoCancellationTokenSource _previewCanceller;
  int _focus = 0;
  bool _isAllMode = false;
  bool _isForceShow = false;
  bool _isDisabled = false;
};

}  // namespace Game
