#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<NumberTextureView>`: a number in digit pictures, one image to a place.
class NumberTextureView : public Component {
  COMPONENT(NumberTextureView, Component);

 public:
  /// Not negative. Places that there is no image for are dropped.
  void SetValue(int number);

 private:
  /// Ones first.
  Array<Ref<Image>> _images;
  /// The digits 0 to 9 side by side.
  Ref<Sprite> _digits;
  /// For the places above the number; without it they are hidden.
  Ref<Sprite> _emptySprite;
  Ref<RectTransform> _container;
  /// How far the container moves for each place beyond the first.
  float _shiftWidth = 0;

  Array<Ref<Sprite>> _sprites;
};

/// `<NumberAnimationView>`: such a number with a flourish.
class NumberAnimationView : public NumberTextureView {
  COMPONENT(NumberAnimationView, NumberTextureView);

 public:
  void Play();

 private:
  Ref<Animation> _animation;
};

}  // namespace Game
