/*
 * Opens and closes accordion rows by animating the height of a mask over their hidden part, and
 * scrolls the list to keep an opening row in view. A toggle change first fills the row, if that
 * has not yet succeeded, and then animates it. Before its tween starts, the row announces the
 * height it will end with, so that the list can scroll during the same time.
 */
#include "game/ui/list/expandable_vertical_list.h"

#include "engine/animation/tween.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "game/app/sound/sound_player.h"
#include "pumice/extensions/transform_extensions.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(ExpandableItemView, _toggle, _toggleIcon, _expandableMask, _expandable);
REGISTER(ExpandableListBase, _toggleDuration, _itemViewBase, _scrollRect, _rows);

Observable<bool> ExpandableItemView::OnToggle() const { return _toggle->OnChange(); }

void ExpandableItemView::Awake() {
  OnToggle().Subscribe(this, [this](bool opens) { return ToggleAsync(opens); });
  _expandableMask->SetHeight(0);
  SetLocalScaleY(_toggleIcon, -1);
}

Task<> ExpandableItemView::ToggleAsync(bool opens) {
  const auto block = InputBlockController::BlockWhileHeld();
  SoundPlayer::Play(opens ? OutgameSE::OK : OutgameSE::Cancel);
  if (opens && !_dataAlreadySet) {
    // A row that could not be filled stays closed, so that the next tap tries again.
    const Disposable closeAgain([this] { _toggle->SetIsOnWithoutNotify(_dataAlreadySet); });
    co_await SetExpandDataAsync();
    // `AnimateAsync` reads the height of `_expandable` as its goal, so the new contents must be
    // laid out before it runs.
    Layout::Rebuild(_expandable);
    _dataAlreadySet = true;
  }
  co_await AnimateAsync(opens);
}

Task<> ExpandableItemView::AnimateAsync(bool opens) {
  const float from = _expandableMask->Height();
  const float to = opens ? _expandable->Height() : 0;
  // A row of height 100 whose mask goes from 0 to 250 announces 350.
  _sizeSetSubject.OnNext(GetRectTransform()->Height() + to - from);
  co_await Tween::Sequence(this)
      .Append(
          Tween::Value(this, from, to, _toggleDuration, [this](float height) { _expandableMask->SetHeight(height); }))
      .Join(Tween::ScaleY(_toggleIcon, opens ? 1 : -1, _toggleDuration))
      .SetUnscaled();
}

void ExpandableListBase::DestroyRows() {
  // A template that has a parent would show up as a row of its own. It is hidden and spared below,
  // because `AddRow` copies it.
  if (_itemViewBase->GetGameObject()->Parent()) _itemViewBase->SetActive(false);
  for (const auto& row : _rows->Children()) {
    if (row != _itemViewBase->GetGameObject()) row->Destroy();
  }
}

Ref<ExpandableItemView> ExpandableListBase::AddRow() {
  const auto row = Instantiate(_itemViewBase, _rows);
  row->SetActive(true);
  row->SetToggleDuration(_toggleDuration);
  row->OnSizeSet().Subscribe(this,
                             [this, rect = row->GetRectTransform()](float height) { MakeRoomFor(*rect, height); });
  return row;
}

void ExpandableListBase::MakeRoomFor(const RectTransform& row, float height) {
  const auto viewport = _scrollRect->Viewport();
  const auto content = _scrollRect->Content();
  const float window = viewport->Height();
  // How far the row's top lies below the top of the viewport.
  const float depth = viewport->GetRect().Max().y - viewport->InverseTransformPoint(row.WorldCorners()[1]).y;
  // In a window of 800, a row at depth 500 that grows to 350 would end at 850, so the list
  // scrolls; at depth 400 or less it never does.
  if (depth + height <= window || depth <= window / 2) return;

  // The scroll limit once the row is open: rows of 1200 in all, one growing from 100 to 350, give
  // 1450 - 800 = 650. A content at 200 with the row at depth 500 would want 700 and stops at 650.
  const float farthest = std::max(0.0f, _rows->GetRectTransform()->Height() + height - row.Height() - window);
  const float target = std::min(depth + content->AnchoredPosition().y, farthest);
  _scrollRect->StopMovement();
  Tween::AnchoredMoveY(content, target, _toggleDuration).SetUnscaled();
}

}  // namespace Game
