/*
 * Draws the road of quest blocks and moves the figure along it. Blocks and row read the choice
 * from the shared model, so SelectBlock has to run before a redraw. The row remembers the index
 * where the figure was last sent, works out her walk from it, and raises a counter during
 * animations. A rebuilt list puts her straight onto the chosen block, while a tap or a cleared
 * block makes her walk there.
 */
#include "game/challenges/quest/quest_map_road.h"

#include "engine/animation/playable_director.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/ui/layout.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/save_data/favorite_card_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/quest/quest_map_model.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/loop_text.h"
#include "game/ui/widgets/sd_character.h"

namespace Game {

REGISTER(QuestMapBlock, _iconPanelRect, _rewardIcon, _lockIcon, _clearedIcon, _blockImage, _blockColors, _orderText,
         _rewardAnimation, _showStockAnimation, _road, _loopBlockName, _normalBlockName, _blockNameArea,
         _blockNameCanvas);
REGISTER(QuestMapBlockListView, _mapCharacter, _mapCharacterShadow, _mapCharacterRect, _infoRect);

namespace {

/// The local position at which the rectangle's anchored position would be `anchored`.
Vector3 LocalOf(const RectTransform& rect, Vector3 anchored) {
  // Tweens work on local positions, the layout on anchored ones, and the two differ by a fixed
  // offset while the anchors stay put. With local x 10 and anchored x 110, an anchored target of
  // 160 gives local 60.
  const Vector2 now = rect.AnchoredPosition();
  return rect.LocalPosition() + Vector3{anchored.x - now.x, anchored.y - now.y, 0};
}

}  // namespace

// Kept because PlayRewardAnimationAsync puts the panel back here after each of its animations.
void QuestMapBlock::Awake() { _iconPanelDefaultPosition = _iconPanelRect->LocalPosition(); }

// A tap on the reward icon chooses the block too.
Observable<> QuestMapBlock::OnSelected() const { return _button->OnClick().Merge(_rewardIcon->OnClick()); }

bool QuestMapBlock::IsSelected() const { return Context() && Context()->SelectedIndex == ID(); }

bool QuestMapBlock::IsLast() const { return Context() && ID() + 1 == Context()->BlockData.Count(); }

void QuestMapBlock::UpdateData(const Ref<QuestBlockData>& data) {
  _data = data;
  const int status = static_cast<int>(data->Status);
  // The status is the index into the colours: Locked 0, Unlocked 1, Cleared 2. Reordering the enum
  // would recolour the blocks; a status beyond the list leaves the colour alone.
  if (_blockColors.HasIndex(status)) _blockImage->SetColor(_blockColors[status]);
  _orderText->SetText(Format("{0}", data->Master->Order));
  _orderText->SetActive(data->Status != QuestBlockUnlockStatus::Locked);
  _lockIcon->SetActive(data->Status == QuestBlockUnlockStatus::Locked);
  _clearedIcon->SetActive(data->Status == QuestBlockUnlockStatus::Cleared);
  SetRewardIcon(data->Status == QuestBlockUnlockStatus::Cleared);
  _road->SetActive(!IsLast());

  // Only the chosen block shows its name, fading in; a long one runs along.
  const bool isSelected = IsSelected();
  // Read before the area is switched on, so that redrawing a block that was chosen already does
  // not restart the fade.
  const bool wasShown = _blockNameArea->IsActiveSelf();
  _blockNameArea->SetActive(isSelected);
  _normalBlockName->SetActive(false);
  _loopBlockName->SetActive(false);
  if (!isSelected) return;
  const std::string name = data->Master->BlockName();
  // Counted in UTF-16 units, not bytes: three kana count as 3, though they take 9 bytes in UTF-8.
  // A name of exactly the limit stays plain.
  if (Utf16Length(name) > PlainNameLength) {
    _loopBlockName->SetActive(true);
    _loopBlockName->SetText(name);
    _loopBlockName->Play();
  } else {
    _normalBlockName->SetActive(true);
    _normalBlockName->SetText(name);
  }
  if (!wasShown) Tween::Fade(_blockNameCanvas, 1, 0.2f).From(0.0f);
}

void QuestMapBlock::SetRewardIcon(bool isCleared) {
  // Only the first reward of the list is shown: the repeat reward once cleared, the first-clear
  // reward before.
  const auto& rows = isCleared ? _data->Master->LoopRewardsPrimaryKey : _data->Master->FirstRewardsPrimaryKey;
  // A reward row that the tables lack hides the icon.
  const auto reward = rows.Any() ? RewardMaster::GetOrDefault(rows.First()) : nullptr;
  _rewardIcon->SetActive(reward != nullptr);
  if (reward) _rewardIcon->SetIconAsync(Reward::Create(reward->Category, reward->RewardId, reward->Amount)).Forget();
}

Task<> QuestMapBlock::PlayRewardAnimationAsync() {
  co_await _rewardAnimation->PlayAsync();
  _iconPanelRect->SetLocalPosition(_iconPanelDefaultPosition);
  // Passes true outright, as the block's data still holds the status from before the live. The
  // icon changes between the two animations.
  SetRewardIcon(true);
  co_await _showStockAnimation->PlayAsync();
  _iconPanelRect->SetLocalPosition(_iconPanelDefaultPosition);
}

Task<> QuestMapBlockListView::InitializeAsync(Ref<QuestMapModel> context) {
  PadRoad();
  Initialize(context);
  const auto candidates = FavoriteCardSaveData::Cached()->GetCandidateCards(false);
  // Without a candidate no card is loaded for the figure, and the row works all the same.
  if (candidates.Any()) {
    const auto& [card, usesChoice] = Random::Pick(candidates);
    co_await _mapCharacter->LoadAsync(CardMaster::Get(card->Id)->GetClothCardId(usesChoice));
  }
  OnSelected().Subscribe(this, [this](const Ref<QuestBlockData>& block) {
    if (block->Status == QuestBlockUnlockStatus::Locked) return;
    const int index = _dataList.IndexOf(block);
    // The choice is stored before the redraw, which reads it to decide which block shows its name.
    // The presenter's handler, subscribed later, counts on it as well.
    _context->SelectBlock(index);
    SetCursorAsync(index, false, 0).Forget();
    RedrawItems();
  });
}

// Needs up-to-date widths, hence the flush. A view of 1000 with blocks of 200 gives a padding of
// 400; a view narrower than a block would give a negative one and is held at 0.
void QuestMapBlockListView::PadRoad() {
  Layout::Flush();
  const float view = GetScrollRect()->Viewport()->Width();
  const float block = _listItem ? _listItem->Width() : 0;
  // Half the view less half a block: the first block and the last can stand in its middle.
  _padding.x = std::max(0.0f, view / 2 - block / 2);
}

void QuestMapBlockListView::SetList(Array<Ref<QuestBlockData>> blocks, float contentPosition) {
  PadRoad();
  Base::SetList(std::move(blocks), contentPosition);
  // The blocks are drawn over the marker, and the figure and her shadow over the blocks.
  _infoRect->GetGameObject()->SetAsFirstSibling();
  // The order of these two calls counts: the figure, moved last, is drawn over her shadow.
  _mapCharacterShadow->GetGameObject()->SetAsLastSibling();
  _mapCharacterRect->GetGameObject()->SetAsLastSibling();
  SetCursorAsync(_context->SelectedIndex, true, 0).Forget();
}

void QuestMapBlockListView::RedrawItems() { UpdateViews(); }

void QuestMapBlockListView::ScrollTo(int index, float duration) {
  Base::ScrollTo(index, {.Mode = ScrollSnapMode::Center, .SnapDuration = duration, .DelayTime = 0.01f});
}

void QuestMapBlockListView::OnScroll(Vector2 value) {
  Base::OnScroll(value);
  // Content that has no width yet reports no position.
  if (_contentRectTransform && _contentRectTransform->Width() > 0) {
    _onScrollView.OnNext(
        BlockUnderCentre(_viewPort->Width(), GetContentPosition(), _padding.x, _itemSize.x, _spacing.x));
  }
}

void QuestMapBlockListView::LateUpdate() {
  Base::LateUpdate();
  // The shadow keeps to the ground under her.
  const auto shadow = _mapCharacterShadow->GetRectTransform();
  Vector2 at = shadow->AnchoredPosition();
  // Only x follows her, so the shadow does not rise with her jumps.
  at.x = _mapCharacterRect->AnchoredPosition().x;
  shadow->SetAnchoredPosition(at);
}

float QuestMapBlockListView::ItemX(int index) const { return GetListItemPosition(index).x + _itemSize.x / 2; }

// Places the figure at once if isInitial, and otherwise walks or drops her there, with the marker
// hidden until she arrives. A duration of 0 lets the distance set the time.
Task<> QuestMapBlockListView::SetCursorAsync(int index, bool isInitial, float duration) {
  const float x = ItemX(index);
  const Vector2 marker{x, InfoButtonY};
  const Vector3 target{x + CharacterXOffset, DefaultCharacterYaxis, 0};
  if (isInitial) {
    _lastIndex = index;
    // Cancelled before she is placed, so that a walk under way does not carry her off again.
    _animationCanceller.Cancel();
    _mapCharacterRect->SetAnchoredPosition({target.x, target.y});
    _infoRect->SetAnchoredPosition(marker);
    _infoRect->SetActive(true);
    co_return;
  }
  if (index == _lastIndex) co_return;
  // Updated before the walk is awaited, so a call made meanwhile measures from the new goal.
  const int from = std::exchange(_lastIndex, index);
  Vector2 start = _mapCharacterRect->AnchoredPosition();
  // She may be in mid-jump from an earlier walk; the next one starts from the ground.
  start.y = DefaultCharacterYaxis;
  _mapCharacterRect->SetAnchoredPosition(start);

  auto sequence = Tween::Sequence(this).AppendCallback([this] { _mapCharacter->ChangePose(Card::SDPose::Good); });
  if (IsVisibleCharacter()) {
    // One jump for each block passed: from index 2 to 5 makes 3.
    const int jumps = std::abs(from - index);
    const float seconds = duration > 0 ? duration : WalkSeconds(jumps);
    sequence = sequence.Append(
        Tween::LocalJump(_mapCharacterRect, LocalOf(*_mapCharacterRect, target), JumpHeight, jumps, seconds));
  } else {
    // Out of sight she does not walk: she is set above the goal and falls onto it in 0.3 seconds,
    // whatever duration was asked for.
    sequence = sequence.AppendCallback(
        [this, target] { _mapCharacterRect->SetAnchoredPosition({target.x, target.y + DropHeight}); });
    sequence = sequence.Append(
        Tween::LocalMoveY(_mapCharacterRect, LocalOf(*_mapCharacterRect, target).y, 0.3f).SetEase(Ease::InCubic));
  }
  sequence = sequence.AppendCallback([this] { _mapCharacter->ChangePose(Card::SDPose::Normal); });
  _infoRect->SetActive(false);
  // A count, not a flag, because animations can overlap and one ending must not hide another.
  ++_moving;
  co_await sequence.CompleteOn(_animationCanceller.Token());
  --_moving;
  _infoRect->SetAnchoredPosition(marker);
  _infoRect->SetActive(true);
}

bool QuestMapBlockListView::IsVisibleCharacter() const {
  const float x = _mapCharacterRect->AnchoredPosition().x;
  const float halfWidth = _mapCharacterRect->Width() / 2;
  // The content moves left as the row scrolls, so -300 means 300 scrolled. With a half width of
  // 60, a figure at x 250 reaches 310 and is visible, while one at 230 ends at 290 and is not.
  const float scrolled = -GetContentPosition();
  return x - halfWidth < _viewPort->Width() + scrolled && x + halfWidth > scrolled;
}

Task<> QuestMapBlockListView::PlayRewardAnimationAsync() {
  ++_moving;
  const Vector3 here = _mapCharacterRect->LocalPosition();
  const auto cheer = Tween::Sequence(this)
                         .AppendCallback([this] { _mapCharacter->ChangePose(Card::SDPose::Good); })
                         .Insert(0, Tween::LocalJump(_mapCharacterRect, here, JumpHeight, 1, 1))
                         .Insert(0, Tween::Fade(_mapCharacterShadow, 0, 0.2f))
                         .Insert(0.8f, Tween::Fade(_mapCharacterShadow, 1, 0.2f))
                         .InsertCallback(0, [this] { _mapCharacter->PlaySpin(); })
                         .InsertCallback(0.5f, [this] { _mapCharacter->PlaySpin(); })
                         .InsertCallback(0.2f, [] { SoundPlayer::Play(OutgameSE::HomeEXPAppear); })
                         .InsertCallback(0.8f, [] { SoundPlayer::Play(OutgameSE::HomeEXPGet); })
                         .SetUnscaled()
                         .CompleteOn(_animationCanceller.Token());
  // The chosen block may have no view at the moment; then she cheers alone.
  const auto chosen = FindView(_context->SelectedIndex);
  if (chosen) {
    co_await WhenAll(cheer.ToTask(), chosen->PlayRewardAnimationAsync());
  } else {
    co_await cheer;
  }
  _mapCharacterShadow->SetAlpha(1);
  _mapCharacter->PlayIdle();
  --_moving;
}

Task<> QuestMapBlockListView::PlayProceedAsync(int index) {
  SoundPlayer::Play(OutgameSE::Select);
  // The choice moves only after she has arrived, so the name appears on the new block at the end
  // of the walk.
  co_await SetCursorAsync(index, false, 0.3f);
  _context->SelectBlock(index);
  RedrawItems();
}

}  // namespace Game
