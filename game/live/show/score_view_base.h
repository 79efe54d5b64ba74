#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class LiveStartInfo;

/// What the live's and the result's score gauges share: the rank marks that suit the mode.
class ScoreViewBase : public Component {
  COMPONENT(ScoreViewBase, Component);

 public:
  static constexpr int TechnicalGaugeMinScore = 880000;

  /// A championship's gauge shows the technical score.
  static float GetTechnicalGaugeValue(int technicalScore);

 protected:
  /// In a championship the technical score takes the score's place.
  void Initialize(const LiveStartInfo& startInfo, const ObjectRef& score, const ObjectRef& technicalScore);

  /// The gauge measures the technical score alone.
  bool _isTechnical = false;

 private:
  Ref<GameObject> _normalRankBorder;
  Ref<GameObject> _towerRankBorder;
  Ref<GameObject> _championshipRankBorder;
};

}  // namespace Game
