#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/transform.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/navigation/carousel.h"

namespace Game {

/// The grid layout of a song list and, on an object with "OneLine" in its name, the list layout, which keeps its
/// selection centred. Each view's `Cell` is tapped, held, and marked while its item is the selected one.
template <class TView, class T, class TContext = Unit>
class SongGridView : public SelectableVerticalGridListManager<TView, T, TContext> {
  GENERIC_COMPONENT(SongGridView, (SelectableVerticalGridListManager<TView, T, TContext>));

 public:
  Observable<T> OnHold() const { return _onHold; }

  /// Keeps where the list was, for a selection that asks to go back there.
  void SetItems(Array<T> items) {
    if (this->DataList().Any()) this->SetContentPosition();
    _pickupChart = T();
    this->SetList(std::move(items));
  }

  /// Brings the item into view and marks it; one that is not listed only takes the mark from the one before.
  void SelectItem(const T& item, bool needsRestorePosition) {
    const int index = this->DataList().IndexOf(item);
    if (index >= 0) SnapTo(index, needsRestorePosition);
    const T previous = std::exchange(_pickupChart, item);
    if (previous == item) return;
    if (const auto view = this->FindView(this->DataList().IndexOf(previous))) view->Cell->StopSelectAnimation();
    if (const auto view = this->FindView(index)) view->Cell->StartSelectAnimation(!needsRestorePosition);
  }

 protected:
  void InitializeView(const Ref<TView>& view) override {
    view->Cell->OnHold().Subscribe(this, [this, held = view.Get()] { _onHold.OnNext(T(this->DataOf(*held))); });
  }
  void UpdateData(const Ref<TView>& view, int dataId) override {
    Base::UpdateData(view, dataId);
    if (this->DataList()[dataId] == _pickupChart) view->Cell->StartSelectAnimation(true);
  }

 private:
  void SnapTo(int index, bool needsRestorePosition) {
    ScrollSnapOptions options{.Mode = ScrollSnapMode::TopLeft, .SnapDuration = 0.05f, .EaseType = Ease::OutCubic};
    if (Contains(this->GetGameObject()->Name(), "OneLine")) options.Mode = ScrollSnapMode::Center;
    if (needsRestorePosition) options = {.Mode = ScrollSnapMode::StoredPosition};
    this->ScrollTo(index, options);
  }

  T _pickupChart{};
  Subject<T> _onHold;
};

/// The layout that fans a song list out on a wheel and selects the one in the middle. A wheel of one song may show a
/// record under it.
template <class T, class TContext = Unit>
class SongCarousel : public Carousel<T> {
  GENERIC_COMPONENT(SongCarousel, (Carousel<T>), _oneSongRecord);

 public:
  void Show(bool isShown) {
    this->SetActive(isShown);
    ShowRecord();
  }
  void SetData(Array<T> items) override {
    _isPlacing = true;
    Base::SetData(std::move(items));
    ShowRecord();
  }
  /// Does nothing for the item in the middle, so that a turning wheel turns on.
  void SelectItem(const T& item) {
    const int index = this->Items().IndexOf(item);
    if (index < 0 || (index == this->SelectedIndex() && !_isPlacing)) return;
    _isPlacing = true;
    this->Jump(index);
    _isPlacing = false;
  }
  /// What the player turns the wheel to; never what `SelectItem` does.
  Observable<T> OnPlayerSelected() const {
    return this->OnSelectedChanged()
        .Skip(1)
        .Where([this](int index) { return !_isPlacing && this->Items().HasIndex(index); })
        .Select([this](int index) { return this->Items()[index]; });
  }
  Observable<T> OnHold() const { return _onHold; }
  void Hold(const T& item) { _onHold.OnNext(item); }

  TContext CellContext;

 private:
  void ShowRecord() {
    if (_oneSongRecord) _oneSongRecord->SetActive(this->IsActiveInHierarchy() && this->Items().Count() == 1);
  }

  OptionalRef<GameObject> _oneSongRecord;
  /// From `SetData` until the next `SelectItem` has placed the wheel, its moves are not the player's.
  bool _isPlacing = false;
  Subject<T> _onHold;
};

/// A song's place on a `SongCarousel`: it leans as it goes, so that the middle one stands upright.
template <class T, class TContext = Unit>
class SongCarouselCell : public CarouselCell<T> {
  GENERIC_COMPONENT(SongCarouselCell, (CarouselCell<T>));

 public:
  void UpdatePosition(float position) override {
    constexpr float FanDegrees = -55;
    Base::UpdatePosition(position);
    this->GetTransform()->SetLocalEulerAngles({0, 0, (Evaluate(Ease::InOutCubic, position) - 0.5f) * FanDegrees});
  }

 protected:
  SongCarousel<T, TContext>& Wheel() {
    if (!_carousel) _carousel = this->template GetComponentInParent<SongCarousel<T, TContext>>();
    return *_carousel.Lock();
  }

 private:
  Weak<SongCarousel<T, TContext>> _carousel;
};

}  // namespace Game
