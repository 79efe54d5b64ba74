#pragma once

#include "game/music_select/detail/music_detail_window_base.h"
#include "shared/enums/music_enums.h"
#include "shared/fwd.h"

namespace Engine {
class LayoutElement;
class LineLayout;
}  // namespace Engine

namespace Game {

class ChartDifficultySelector;
class MusicDetailFavoriteButton;
class PartialFullComboIcon;
class ScoreText;

/// `<MusicDetailWindow>`: the selected chart with the player's records, its difficulties and its movie mode.
class MusicDetailWindowView : public MusicDetailWindowBase {
  COMPONENT(MusicDetailWindowView, MusicDetailWindowBase);

 public:
  void OnSelectChart(const Ref<ChartModel>& model) override;

  Observable<ChartDifficulty> OnChangeDifficulty() const;
  Observable<> OnPushAchieveButton() const;
  Observable<> OnPushRankingButton() const;
  Observable<> OnUpdateFavorite() const;

 private:
  void Awake() override;
  /// Stacks the jacket over the records once the window is tall enough for that to enlarge it.
  void OnRectChanged() override;
  void OnEnable() override { OnRectChanged(); }
  void ShowRecords(const Ref<ChartModel>& model);
  void UpdateMovieMode();
  Task<> ToggleMovieModeAsync();

  Ref<RankIcon> _scoreRankIcon;
  Ref<ScoreText> _bestScore;
  Ref<GameObject> _comboCountPanel;
  Ref<RankIcon> _comboRankIcon;
  Ref<Text> _bestCombo;
  Ref<ClearRankIcon> _clearRankIcon;
  Ref<PartialFullComboIcon> _partialFullComboIcon;
  Ref<MusicDetailFavoriteButton> _favoriteButton;
  Ref<Button> _achieveButton;
  Ref<ChartDifficultySelector> _difficultySelector;
  Ref<Button> _scoreRankingButton;
  /// Its parent is shown and hidden with it.
  Ref<Text> _difficultyLockedText;
  Ref<GameObject> _lessonHideObject;
  Ref<Button> _movieModeButton;
  Ref<GameObject> _movieOnObject;
  Ref<GameObject> _movieOffObject;
  Array<Ref<GameObject>> _disableInFirstTutorial;
  Ref<LineLayout> _jacketAndRecords;
  Ref<LayoutElement> _jacketBox;
  Ref<LineLayout> _records;
};

}  // namespace Game
