#pragma once

#include "engine/math/color.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Engine {
class AspectFitter;
}  // namespace Engine

namespace Game {

/// `<CardIllustExpandView>`: takes a picture from its place on the screen to as large as fits, then to filling the
/// screen, then back. Its close button takes it back from either.
class CardIllustExpandView : public Component {
  COMPONENT(CardIllustExpandView, Component);

 public:
  enum class State { Small, Fit, Expand };

  /// The picture in its place.
  void SetSmallImage(const Ref<RawImage>& image);
  /// Does nothing until that has loaded. With a card, the largest state starts at its character's head.
  void Expand(const Ref<Card>& card);
  Observable<State> OnStateChanged() const { return _state; }

 private:
  void Awake() override;
  void PlaceExpandedImage();
  /// To the state after the current one, as the expand and shrink buttons go.
  Task<> AnimateAsync();
  Task<> AnimateAsync(State next);
  Ref<RawImage> ImageOf(State state) const;

  Ref<RawImage> _fitImage;
  Ref<AspectFitter> _fitter;
  Ref<RawImage> _expandedImage;
  Ref<ScrollRect> _scroll;
  Ref<RawImage> _movingImage;
  Ref<Image> _background;
  /// By state.
  Array<Color> _backgroundColors;
  Ref<Button> _expandButton;
  Ref<Button> _shrinkButton;
  Ref<Button> _closeButton;

  Ref<RawImage> _smallImage;
  Ref<Card> _card;
  ReactiveProperty<State> _state{State::Small};
};

}  // namespace Game
