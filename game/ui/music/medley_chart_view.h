#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

class DifficultyLabel;

/// `<MedleyChartView>`: one song of a medley or a graded run, as a jacket in the colour of its difficulty.
class MedleyChartView : public Component {
  COMPONENT(MedleyChartView, Component);

 public:
  /// With the OK sound.
  Observable<> OnClick() const;
  /// Ends when the jacket is there.
  Task<> SetDataAsync(Ref<ChartMaster> chart, bool isSelected, bool isForceShow, bool isSecret);

 private:
  Ref<Button> _button;
  OptionalRef<GameObject> _selectedFrame;
  Ref<RawImage> _jacket;
  Ref<Graphic> _jacketFrame;
  OptionalRef<DifficultyLabel> _difficultyLabel;
  OptionalRef<Text> _levelText;
};

}  // namespace Game
