#pragma once

#include "game/prelude.h"

namespace Game {

/// One drawn ball, face down until it opens.
class BingoBallView : public Component {
  COMPONENT(BingoBallView, Component);

 public:
  void RenderHidingNumber(std::uint8_t number);
  void OpenImmediately();
  const Ref<Animation>& OpenAnimation() const { return _openAnimation; }

 private:
  Ref<GameObject> _hideImage;
  Ref<Text> _numberText;
  Ref<Animation> _openAnimation;
};

/// The row of balls that one draw took.
class BingoBallContainer : public Component {
  COMPONENT(BingoBallContainer, Component);

 public:
  void RenderHidingNumbers(const Bytes& numbers);
  void AllOpenImmediately();
  void Clear();
  Array<Ref<Animation>> OpenAnimations() const;

 private:
  Ref<BingoBallView> _ballBase;
  Ref<Transform> _container;
  Array<Ref<BingoBallView>> _balls;
};

}  // namespace Game
