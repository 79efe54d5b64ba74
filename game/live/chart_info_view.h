#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

class DifficultyLabel;
class LiveStartInfo;

/// `<ChartInfoView>`: names what a live plays: a chart, a medley, or a whole run of lives once that is over.
class ChartInfoView : public Component {
  COMPONENT(ChartInfoView, Component);

 public:
  void SetData(const LiveStartInfo& startInfo);

 private:
  void ShowSet(std::string title, const Array<Ref<ChartMaster>>& charts);

  Ref<GameObject> _normalInfo;
  Ref<LoopText> _title;
  Ref<Text> _level;
  Ref<DifficultyLabel> _difficulty;
  Ref<GameObject> _medleyInfo;
  Ref<Text> _mode;
  Ref<LoopText> _medleyTitle;
  Ref<Text> _medleyLevels;
};

}  // namespace Game
