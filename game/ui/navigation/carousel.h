#pragma once

#include "engine/ui/button.h"
#include "engine/ui/snap_scroll_view.h"
#include "game/prelude.h"

namespace Engine {
class Scroller;
}  // namespace Engine

namespace Game {

class Indicator;

ENUM(CarouselScrollDirection, int, Vertical, Horizontal);

/// What a carousel shares with its cells.
struct CarouselContext : RefCounted {
  /// The length of the track that cells are laid along; they are put away beyond it.
  static constexpr float XRange = 3000;
  static constexpr float YRange = 1500;

  /// Puts a cell on the track, from 0 at its start to 1 at its end.
  void Place(Transform& cell, float position) const;
  void ReportClicks(const Ref<SnapScrollCellBase>& cell, Button& button);

  ReactiveProperty<int> SelectedIndex;
  Subject<int> OnCellClicked;
  CarouselScrollDirection ScrollDirection = CarouselScrollDirection::Vertical;
  float Range = YRange;
};

/// What a carousel does, whatever its items are. `<Carousel>` brings one.
class CarouselControl : public Component {
  COMPONENT(CarouselControl, Component);

 public:
  /// How long the carousel's own taps and arrows take to scroll, in seconds.
  static constexpr float ScrollDuration = 0.35f;

  void Connect(const Ref<CarouselContext>& context, const SnapScrollViewBase& view);
  /// The distance between cells, as a share of the track.
  float FitTrack();
  /// Where on the track the selected cell lies: the middle, or for a still carousel its first cell's place at the start.
  float TrackOffset();
  void SetCount(int count);
  void Select(int index, bool disableSE, float duration);
  void Jump(int index);
  Ref<GameObject> CellTemplate();
  Ref<Scroller> GetScroller() const { return _scroller; }
  Observable<float> OnPositionChanged() const;
  Observable<int> OnClickedCell() const { return _cellClickedSubject; }
  Observable<int> OnClickedSelectedCell() const { return _selectedCellClickSubject; }

 private:
  void FollowCenter(int index);
  void HandleTap(int index);

  Ref<Scroller> _scroller;
  /// Without one it is the cell that lies inside the carousel.
  OptionalRef<GameObject> _baseObject;
  OptionalRef<Indicator> _indicator;
  OptionalRef<GameObject> _emptyMessage;
  bool _jumpToTapPosition = false;
  /// A still carousel lays its cells out from the start and never moves: a selection only lights its cell.
  bool _still = false;

  Ref<CarouselContext> _context;
  bool _seDisabled = false;
  Subject<int> _cellClickedSubject;
  Subject<int> _selectedCellClickSubject;
};

/// A cell of a carousel. `UpdateContent` runs again whenever the selection changes.
template <class TItem>
class CarouselCell : public SnapScrollCell<TItem, CarouselContext> {
  GENERIC_COMPONENT(CarouselCell, (SnapScrollCell<TItem, CarouselContext>), _button);

 public:
  bool IsSelected() const { return this->Context()->SelectedIndex.Value() == this->Index(); }
  void UpdatePosition(float position) override { this->Context()->Place(*this->GetTransform(), position); }
  /// An override calls this first.
  void Initialize() override {
    if (_button) this->Context()->ReportClicks(this, *_button);
  }

 protected:
  OptionalRef<Button> _button;
};

/// Items in a row or column that snaps, of which the one in the middle is selected; see "Lists" in docs/layouts.md.
template <class TItem>
class Carousel : public SnapScrollView<TItem, CarouselContext> {
  GENERIC_COMPONENT(Carousel, (SnapScrollView<TItem, CarouselContext>), _control);

 public:
  /// Leaves the selection where it is, as far as the items reach.
  virtual void SetData(Array<TItem> items) {
    Control().SetCount(items.Count());
    this->UpdateContents(std::move(items));
    _onScroll.OnNext();
  }
  /// The selection follows the middle cell on the way; `disableSE` silences only its first change.
  void Select(int index, bool disableSE = false, float duration = CarouselControl::ScrollDuration) {
    Control().Select(index, disableSE, duration);
  }
  /// Throws for an index that is no item's.
  void Jump(int index) { Control().Jump(index); }
  void StopScroll() { Jump(SelectedIndex()); }
  int SelectedIndex() const { return this->Context()->SelectedIndex.Value(); }

  /// The selected index now, then every change.
  Observable<int> OnSelectedChanged() const { return this->Context()->SelectedIndex; }
  Observable<int> OnClickedCell() const { return _control->OnClickedCell(); }
  Observable<int> OnClickedSelectedCell() const { return _control->OnClickedSelectedCell(); }
  /// Every move, and every `SetData`.
  Observable<> OnScroll() const { return _onScroll; }

 protected:
  /// An override calls this first.
  void Awake() override { Control(); }
  void OnRectChanged() override {
    this->_cellInterval = Control().FitTrack();
    this->_scrollOffset = Control().TrackOffset();
    this->Relayout();
  }
  Ref<GameObject> CellTemplate() const override { return _control->CellTemplate(); }

  /// Connected on first use, because a carousel may be filled before it is shown.
  CarouselControl& Control() {
    if (std::exchange(_isConnected, true)) return *_control;
    _control->Connect(this->Context(), *this);
    this->_cellInterval = _control->FitTrack();
    this->_scrollOffset = _control->TrackOffset();
    _control->OnPositionChanged().Subscribe(this, [this](float position) {
      this->UpdatePosition(position);
      _onScroll.OnNext();
    });
    OnSelectedChanged().Subscribe(this, [this] { this->Refresh(); });
    return *_control;
  }

 private:
  Ref<CarouselControl> _control;
  bool _isConnected = false;
  Subject<> _onScroll;
};

}  // namespace Game
