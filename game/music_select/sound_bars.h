#pragma once

#include <span>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class OutputAnalyzer;
}  // namespace Engine

namespace Game {

/// `<PlayingBars>`: the little bars that dance on the song that is playing.
class PlayingAnimationIcon : public Component {
  COMPONENT(PlayingAnimationIcon, Component);

 private:
  void Awake() override;
  void Update() override;

  Array<Ref<RectTransform>> _lines;
  float _frequencyRate = 10;
  Array<float> _maxHeights;
  Array<float> _seeds;
};

/// `<MusicSpectrum>`: the spectrum of what is being heard, scaled to the loudest band so far.
class MusicSpectrumView : public Component {
  COMPONENT(MusicSpectrumView, Component);

 public:
  /// Averages linear bands into `barCount` ranges that are equally wide on a logarithmic scale.
  static Array<float> FoldLogarithmically(std::span<const float> bands, int barCount);

 private:
  void Awake() override;
  void Update() override;

  /// The first child is copied to make them.
  int _lineCount = 24;
  Array<Ref<RectTransform>> _lines;
  Ref<OutputAnalyzer> _analyzer;
  float _maxValue = 0;
  float _maxSize = 0;
};

}  // namespace Game
