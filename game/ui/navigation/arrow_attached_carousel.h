#pragma once

#include "engine/ui/scroller.h"
#include "game/ui/navigation/carousel.h"

namespace Game {

/// A carousel with an arrow on each side, which starts again from its first item whenever it is given new ones. Its
/// layout is `<ArrowCarousel>`.
template <class TItem>
class ArrowAttachedCarousel : public Carousel<TItem> {
  GENERIC_COMPONENT(ArrowAttachedCarousel, (Carousel<TItem>), _leftArrow, _rightArrow);

 public:
  void SetData(Array<TItem> items) override {
    const int count = items.Count();
    Base::SetData(std::move(items));
    this->Control().GetScroller()->SetEnabled(count > 1);
    if (count == 0) return ShowArrows();
    this->Context()->SelectedIndex.SetValueAndForceNotify(0);
    this->Jump(0);
  }

 protected:
  void Awake() override {
    Base::Awake();
    _leftArrow->OnClick().Subscribe(this, [this] { this->Select(this->SelectedIndex() - 1); });
    _rightArrow->OnClick().Subscribe(this, [this] { this->Select(this->SelectedIndex() + 1); });
    this->OnSelectedChanged().Subscribe(this, [this] { ShowArrows(); });
  }

  Ref<Button> _leftArrow;
  Ref<Button> _rightArrow;

 private:
  void ShowArrows() {
    const int count = this->Items().Count();
    _leftArrow->SetActive(count > 1 && (this->Loops() || this->SelectedIndex() > 0));
    _rightArrow->SetActive(count > 1 && (this->Loops() || this->SelectedIndex() < count - 1));
  }
};

}  // namespace Game
