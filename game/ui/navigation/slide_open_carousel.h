#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/rect_transform.h"
#include "game/app/sound/sound_player.h"
#include "game/ui/navigation/carousel.h"

namespace Game {

/// A carousel that a tap on its frame or its selected cell opens to full height and closes again. It starts open.
template <class TItem>
class SlideOpenCarousel : public Carousel<TItem> {
  GENERIC_COMPONENT(SlideOpenCarousel, (Carousel<TItem>), _fullScreenCanvas, _frame, _openArrow);

 protected:
  void Start() override {
    _closedSize = this->GetRectTransform()->SizeDelta();
    this->OnClickedSelectedCell().AsUnit().Merge(AddSE(_frame->OnClick())).Subscribe(this, [this] { ToggleOpen(); });
    ToggleOpen();
  }

 private:
  static constexpr float SlideSeconds = 0.1f;

  void ToggleOpen() {
    _isOpenCarousel = !_isOpenCarousel;
    const Vector2 openSize{_closedSize.x, _fullScreenCanvas->Height()};
    Tween::SizeDelta(this, _isOpenCarousel ? openSize : _closedSize, SlideSeconds);
    Tween::ScaleY(_openArrow, _isOpenCarousel ? -1 : 1, SlideSeconds);
  }

  Weak<RectTransform> _fullScreenCanvas;
  Ref<Button> _frame;
  Ref<Transform> _openArrow;
  Vector2 _closedSize;
  bool _isOpenCarousel = false;
};

}  // namespace Game
