#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class Audience;
class SoundManagerBase;

/// Conducts the crowd: its motion and colours follow the chart, and the light on it pulses twice to the measure.
class AudienceManager : public Component {
  COMPONENT(AudienceManager, Component);

 public:
  /// The chart's cues by ascending time. A value's tens choose the motion; any ones choose the strong colours.
  void SetData(const Array<std::pair<float, int>>& cues);
  /// Everyone takes a unit's colours.
  void SetColorAll(int unitImageIndex);
  void SetRandomColorAll();

 private:
  void Start() override;
  void Update() override;

  void Follow(int cue);
  void Paint(Audience& group, int colorIndex) const;

  // By unit image index. The first is for those outside the units, and is never drawn by chance.
  Array<Color> _weakColors;
  Array<Color> _strongColors;
  Array<Color> _subColors;
  Array<Ref<Audience>> _objects;
  /// By motion: whether it keeps time with the song.
  Array<bool> _isSynchro;

  Weak<SoundManagerBase> _soundManager;
  /// The next is the last.
  std::optional<Array<std::pair<float, int>>> _dataQueue;
  bool _isStrong = false;
  int _currentAnimationType = 3;
};

}  // namespace Game
