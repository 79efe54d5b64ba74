/*
 * Runs the parts of a carousel that don't depend on its item type. A drag or Select moves the
 * scroller, the view reports a new centre index, and FollowCenter turns that into the shared
 * SelectedIndex, which cells and the indicator follow. A still carousel has no scrolling to
 * report, so Select calls FollowCenter itself. Connect must come first, because the other methods
 * use the context it stores.
 */
#include "game/ui/navigation/carousel.h"

#include "engine/ui/scrollbar.h"
#include "engine/ui/scroller.h"
#include "game/app/sound/sound_player.h"
#include "game/ui/navigation/indicator.h"
#include "pumice/extensions/transform_extensions.h"

namespace Game {

REGISTER(CarouselControl, _scroller, _baseObject, _indicator, _emptyMessage, _jumpToTapPosition, _still);

// On a horizontal track of 3000, position 0.5 gives x = 0 and 1 gives x = 1500. The vertical sign
// is reversed: on a track of 1500, position 0 gives y = 750, so the first items lie at the top.
void CarouselContext::Place(Transform& cell, float position) const {
  if (ScrollDirection == CarouselScrollDirection::Vertical) {
    SetLocalPositionY(&cell, (0.5f - position) * Range);
  } else {
    SetLocalPositionX(&cell, (position - 0.5f) * Range);
  }
}

void CarouselContext::ReportClicks(const Ref<SnapScrollCellBase>& cell, Button& button) {
  button.SetSound("none");
  // The index is read at the tap, not at subscription, so a cell that has been given another item
  // reports its present one.
  button.OnClick().Subscribe(cell, [this, tapped = cell.Get()] { OnCellClicked.OnNext(tapped->Index()); });
}

void CarouselControl::Connect(const Ref<CarouselContext>& context, const SnapScrollViewBase& view) {
  _context = context;
  context->ScrollDirection =
      _scroller->Axis() == 1 ? CarouselScrollDirection::Vertical : CarouselScrollDirection::Horizontal;
  view.OnCenterIndexChanged().Subscribe(this, [this](int index) { FollowCenter(index); });
  context->OnCellClicked.Subscribe(this, [this](int index) { HandleTap(index); });
  if (_indicator) context->SelectedIndex.Subscribe(this, [this](int index) { _indicator->MoveTo(index); });
}

float CarouselControl::FitTrack() {
  const float usual = _scroller->Axis() == 1 ? CarouselContext::YRange : CarouselContext::XRange;
  // Until the layout has given the scroller a length, a page has none either.
  const float pitch = _scroller->Pitch() > 1 ? _scroller->Pitch() : usual / 2;
  // Wide pages need a longer track, or they would vanish while they are still in view.
  _context->Range = std::max(usual, _scroller->GetRectTransform()->Size()[_scroller->Axis()] + pitch);
  return pitch / _context->Range;
}

float CarouselControl::TrackOffset() {
  if (!_still) return 0.5f;
  const int axis = _scroller->Axis();
  const float length = _scroller->GetRectTransform()->Size()[axis];
  const float cell = CellTemplate()->GetRectTransform()->Size()[axis];
  // For a length of 1000, a cell of 200 and a range of 3000 this is 0.5 - 400 / 3000; Place turns
  // it into x = -400, which puts the cell's edge at -500, the start of the view.
  return 0.5f - (length - cell) / 2 / _context->Range;
}

void CarouselControl::SetCount(int count) {
  if (const auto scrollbar = _scroller->GetScrollbar()) {
    scrollbar->SetActive(count > 1);
    if (count > 1) scrollbar->SetSize(1 / static_cast<float>(count));
  }
  // Nothing to drag in a still carousel.
  _scroller->SetTotalCount(_still ? std::min(count, 1) : count);
  // When the list has shrunk past the present position, scroll back to the last item. A looping
  // carousel has no such end.
  if (const auto last = static_cast<float>(count - 1);
      count > 0 && !_scroller->Loops() && _scroller->Position() > last) {
    _scroller->ScrollTo(last, ScrollDuration);
  }
  if (_indicator) {
    _indicator->SetUp(count);
    // SetUp lights the first dot, so the selection's dot is lit again afterwards.
    _indicator->MoveTo(_context->SelectedIndex.Value());
  }
  if (_emptyMessage) _emptyMessage->SetActive(count == 0);
}

void CarouselControl::Select(int index, bool disableSE, float duration) {
  if (_still) {
    // Returning before the flag is set keeps it from silencing a later, unrelated change.
    if (index == _context->SelectedIndex.Value()) return;
    _seDisabled = disableSE;
    FollowCenter(index);
    return;
  }
  _seDisabled = disableSE;
  _scroller->ScrollTo(static_cast<float>(index), duration);
}

void CarouselControl::Jump(int index) {
  if (_still) {
    Select(index, true, 0);
  } else {
    _scroller->JumpTo(index);
  }
}

Ref<GameObject> CarouselControl::CellTemplate() {
  if (!_baseObject) _baseObject = GetComponentInChildren<SnapScrollCellBase>(true)->GetGameObject();
  return _baseObject;
}

Observable<float> CarouselControl::OnPositionChanged() const { return _scroller->OnPositionChanged(); }

void CarouselControl::FollowCenter(int index) {
  if (!std::exchange(_seDisabled, false)) SoundPlayer::Play(OutgameSE::Scroll);
  _context->SelectedIndex.SetValue(index);
}

void CarouselControl::HandleTap(int index) {
  // Listeners hear of the tap before the selection moves, so they still see the old index.
  _cellClickedSubject.OnNext(index);
  if (index == _context->SelectedIndex.Value()) {
    SoundPlayer::Play(OutgameSE::OK);
    _selectedCellClickSubject.OnNext(index);
  } else if (_jumpToTapPosition) {
    Jump(index);
  } else {
    Select(index, false, ScrollDuration);
  }
}

}  // namespace Game
