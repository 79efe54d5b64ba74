#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/music_enums.h"
#include "shared/fwd.h"

namespace Game {

/// One difficulty of a `ChartDifficultySelector`.
class ChartDifficultySelectButton : public Component {
  COMPONENT(ChartDifficultySelectButton, Component);

 public:
  Observable<> OnClick() const;
  void SetInteractable(bool isInteractable);
  /// An empty text hides the level.
  void SetData(const std::string& levelText, bool isSelected);
  void SetSelected(bool isSelected);

 private:
  Ref<GameObject> _selectedObject;
  Ref<GameObject> _unselectedObject;
  Ref<Button> _button;
  /// Each is shown and hidden by its parent.
  Array<Ref<Text>> _levelLabels;
};

/// `<DifficultySelector>`: a button with its level for each difficulty. It reports taps, and shows what it is told.
class ChartDifficultySelector : public Component {
  COMPONENT(ChartDifficultySelector, Component);

 public:
  /// With the select sound.
  Observable<ChartDifficulty> OnChangeDifficulty() const;
  /// Shows the levels of the chart's song, with that chart selected.
  void SetData(const Ref<ChartMaster>& chart);
  /// Leaves the levels as they are.
  void ChangeSelectDifficulty(ChartDifficulty difficulty);
  /// Without levels, for a difficulty that stands for several songs. `None` selects nothing.
  void SetDifficulty(ChartDifficulty difficulty);
  void DisableChange();

 private:
  const Ref<ChartDifficultySelectButton>& ButtonOf(ChartDifficulty difficulty) const;

  /// From Easy to Expert.
  Array<Ref<ChartDifficultySelectButton>> _difficultyButtons;
};

}  // namespace Game
