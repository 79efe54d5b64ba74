/*
 * Draws a growth run's board and plays its changes: blocks in a carousel, a pin walking over them,
 * the members' totals, typed messages and the popup before a battle. EventGrowthMapView turns the
 * model's blocks into cell models, and the carousel's cells draw themselves from these by block
 * category. Moves, block changes and status effects are tasks that end with their animation, so a
 * caller can await them in turn. The board's view must be initialized before it is moved or
 * changed, since it keeps the model and current index given there. Battle popup presses travel
 * back through the view's own OnGoLive.
 */
#include "game/events/growth/event_growth_map.h"

#include "engine/animation/ease.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/save_data/adv_user_config_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/events/event_top_presenter.h"
#include "game/events/growth/event_growth_map_hand.h"
#include "game/events/growth/event_growth_save_data.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_board_masters.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_growth_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/skill_parameter.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/reward/reward_icon.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/extensions/string_extensions.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(EventGrowthMapStatusArrowAnimator, _arrow, _arrowPictures);
REGISTER(EventGrowthMapBlockCarouselCell, _blockTrans, _blockSprites, _selectEffectObj, _chestImage, _sdObject, _sdImage,
         _changeBlockEffect, _objectsCanvasGroup, _pinRectTrans, _largeSDImage, _vsEffectObj, _blockNumber,
         EndScrollEdge);
REGISTER(EventGrowthMapBlockCarousel);
REGISTER(EventGrowthMapBlockCarouselCellForPopup, _myPin, _textBlockIndex);
REGISTER(EventGrowthMapViewPopup, _blockCarousel, _goCurrentButton);
REGISTER(EventGrowthMapView, _blockCarousel, _myPin, _mapViewButton);
REGISTER(EventGrowthMapMemberCellView, _icon, _totalValue, _arrowAnimator);
REGISTER(EventGrowthMapMemberDetailWindowCellView, _icon, _paramView, _skillLvText);
REGISTER(EventGrowthMapMemberDetailWindow, _cells);
REGISTER(EventGrowthMapMemberView, _buttonShowDetail, _buttonHideDetail, _detailWindow, _cells);
REGISTER(EventGrowthMapMessageView, _messageText, _window, _tapButton);
REGISTER(EventGrowthGoBattlePopupRewardCell, _reward);
REGISTER(EventGrowthGoBattlePopup, _enemyImage, _enemyName, _targetScore, _reward, _emptyMessage);
REGISTER(EventGrowthMapPresenter, _mapView, _memberView, _actionCardView, _messageView, _backgroundParent,
         _skipAdvToggle, _skipOffDecoration, _skipOnDecoration);

namespace {

// A step of the walk takes about 0.675 s: half of this scroll, 0.175 s, and then the pin's 0.5 s.
// Changing either value changes how the two overlap in MoveBlockAsync.
constexpr float WalkScrollSeconds = 0.35f;
constexpr float WalkStepSeconds = 0.5f;

using EnemyStatus = GrowthBattleEnemyMaster::EnemyClearStatus;

int TotalOf(const Ref<GrowthMember>& member) { return member->GetParameter(CardParameterType::TotalValue); }

// ExtraInfo means an enemy key only on a VS block; on a Character block the same field is a
// character id. Check the category before trusting the result. Null comes back for no block or no
// matching row.
Ref<GrowthBattleEnemyMaster> EnemyOf(const Ref<GrowthBlock>& block) {
  return block ? GrowthBattleEnemyMaster::GetOrDefault(block->ExtraInfo) : nullptr;
}

/// The unit picture of a normal enemy, drawn for the run; a collaboration's own picture has none.
int PictureIdOf(const GrowthBattleEnemyMaster& enemy, const Array<int>& randomEnemyIds) {
  if (enemy.EnemyType != GrowthEnemyType::Normal) return 0;
  // Sequence counts from 1 and the list from 0: sequence 3 reads entry 2, and a sequence of 0
  // reads entry 0 as well. Past the end of the list the id is 0, the same as for an enemy that is
  // not Normal.
  const int index = std::max(enemy.Sequence - 1, 0);
  return randomEnemyIds.HasIndex(index) ? randomEnemyIds[index] : 0;
}

// A template so that it takes game objects and rect transforms alike; x is read back and kept.
template <class T>
void SetAnchoredPositionY(const Ref<T>& target, float y) {
  RectTransform& rect = *target->GetRectTransform();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

}  // namespace

// The arrow.

void EventGrowthMapStatusArrowAnimator::Awake() {
  // The arrow stays transparent until the first effect fades it in.
  Component::Awake();
  _arrow->GetComponent<CanvasGroup>()->SetAlpha(0);
}

// Two animations run side by side. The arrow takes 0.7 s: for a buff it fades in while moving from
// 19 to 71, then fades out toward 72; a debuff goes from 71 to 19, then toward 18. The number
// takes 0.3 s, so onFinish is called while the arrow is still moving. The task ends with the
// slower of the two.
Task<> EventGrowthMapStatusArrowAnimator::PlayEffectAsync(Ref<Text> text, int before, int after, bool isBuff,
                                                         std::string prefix, std::function<void()> onFinish) {
  // An arrow still in flight would pull on the same position and alpha as the new one.
  _sequence.Kill();
  for (int i = 0; i < _arrowPictures.Count(); ++i) _arrowPictures[i]->SetActive(i == (isBuff ? 1 : 0));
  const auto group = _arrow->GetComponent<CanvasGroup>();
  const float start = isBuff ? ArrowDownEndPosY : ArrowUpEndPosY;
  const float end = isBuff ? ArrowUpEndPosY : ArrowDownEndPosY;
  SetAnchoredPositionY(_arrow, start);
  group->SetAlpha(0);
  _sequence = Tween::Sequence(this)
                  .Append(Tween::Fade(_arrow, 1, 0.5f))
                  .Join(Tween::AnchoredMoveY(_arrow, end, 0.5f).SetEase(Ease::OutCubic))
                  .Append(Tween::Fade(_arrow, 0, 0.2f))
                  .Join(Tween::AnchoredMoveY(_arrow, isBuff ? 72 : 18, 0.2f))
                  .OnComplete([group] { group->SetAlpha(0); });
  const auto count = Tween::Count(this, before, after, 0.3f, [text, prefix](int64_t shown) {
                       text->SetText(prefix + ToString(shown));
                     }).OnComplete([onFinish] {
    if (onFinish) onFinish();
  });
  co_await WhenAll(_sequence.ToTask(), count.ToTask());
  // Written once more so that the final number does not depend on the last value the count
  // happened to draw.
  text->SetText(prefix + ToString(after));
}

// A block.

void EventGrowthMapBlockCarouselCell::UpdateContent(const EventGrowthMapBlockModel& model) {
  _model = model;
  const auto& layout = model.LayoutConfigMaster;
  const auto& orders = layout->BlockYPositionOrders;
  // Both lists must have entries: an empty order list would mean a modulo by zero, and an empty
  // position list would give the clamp an upper bound of -1. Without them the block keeps its
  // height.
  if (orders.Any() && layout->BlockYPositions.Any()) {
    // The order list repeats along the board. With orders 0, 2, 1, block 4 takes entry 1, which is
    // 2, and so the third height. The clamp keeps a wrong order inside the height list.
    const int k = Index() % orders.Count();
    const int order = std::clamp(orders[k], 0, layout->BlockYPositions.Count() - 1);
    SetAnchoredPositionY(_blockTrans, static_cast<float>(layout->BlockYPositions[order]));
  }
  // Block 0 is the start, so the number shown on another block is its distance from there.
  _blockNumber->SetText(Index() == 0 ? "START" : ToString(Index()));
  RenderBlock(model.Block);
}

// Sets the parts both on and off, because the same cell is drawn again with another block, as in
// ChangeBlockAsync; a part left untouched would remain from the old one. The block must not be
// null.
void EventGrowthMapBlockCarouselCell::RenderBlock(const Ref<GrowthBlock>& block) {
  _data = block;
  const int category = ToInt(block->Category);
  // The category's integer value is the index into the sprites, so the array's order must follow
  // the enum.
  for (int i = 0; i < _blockSprites.Count(); ++i) _blockSprites[i]->SetActive(i == category);
  _chestImage->SetActive(block->Category == GrowthBlockCategory::Reward);
  const bool isCharacter = block->Category == GrowthBlockCategory::Character;
  _sdObject->SetActive(isCharacter);
  if (isCharacter) {
    if (CharacterMaster::GetOrDefault(block->ExtraInfo))
      BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(block->ExtraInfo), _sdImage).Forget();
  }
  const bool isVs = block->Category == GrowthBlockCategory::VS;
  _vsEffectObj->SetActive(isVs);
  _largeSDImage->SetActive(isVs);
  // IsBossDead is virtual, so the board and the overview can draw the same block's enemy
  // differently.
  if (isVs) LoadLargeSDImageAsync(IsBossDead()).Forget();
}

Task<> EventGrowthMapBlockCarouselCell::LoadLargeSDImageAsync(bool isDead) {
  const auto enemy = EnemyOf(_data);
  if (!enemy) co_return;
  // A scale of zero or less counts as unset and becomes 1; otherwise the enemy would vanish or be
  // mirrored.
  const float scale = enemy->MapSDScale > 0 ? enemy->MapSDScale : 1;
  _largeSDImage->GetTransform()->SetLocalScale({scale, scale, 1});
  co_await BindAsync(enemy->GetEnemyTextureAsync(PictureIdOf(*enemy, _model.RandomEnemyIds),
                                                 isDead ? EnemyStatus::Clear : EnemyStatus::BeforeClear),
                     _largeSDImage);
}

void EventGrowthMapBlockCarouselCell::UpdatePosition(float position) {
  // A position of 0.5 is the middle. With the default edge of -3000, position 0 puts the cell at x
  // -1500 and position 1 at x 1500.
  GetRectTransform()->SetAnchoredPosition(EndScrollEdge * (0.5f - position));
}

// A world height, because UpdateMyPinPositionAsync applies it to the pin's own transform in world
// space. A cell without data, or a category with no pin point, falls back to the block itself.
float EventGrowthMapBlockCarouselCell::BlockWorldPosY() const {
  const int category = _data ? ToInt(_data->Category) : -1;
  const auto& point = _pinRectTrans.HasIndex(category) ? _pinRectTrans[category] : _blockTrans;
  return point->GetTransform()->Position().y;
}

// Strictly less: with block 5 selected, the enemy on block 4 is drawn beaten and the one on block
// 5 still stands. RenderFinishedCurrentObjectAsync lays that one down once it is beaten.
bool EventGrowthMapBlockCarouselCell::IsBossDead() const { return Index() < Context()->SelectedIndex.Value(); }

// Swaps the block while its objects are faded out and the flash covers it, about 0.45 s in all.
// The steps' outcome is held back until the cell is in its final state, so an interrupted
// animation cannot leave it half faded or showing the old block.
Task<> EventGrowthMapBlockCarouselCell::ChangeBlockAsync(Ref<GrowthBlock> block) {
  SoundPlayer::Play(OutgameSE::GrowthBlockChange);
  const auto group = _objectsCanvasGroup;
  const auto flash = _changeBlockEffect->GetComponent<CanvasGroup>();
  const auto settle = [this, group, flash, block] {
    group->SetAlpha(1);
    flash->SetAlpha(0);
    RenderBlock(block);
  };
  // The steps get what they use as parameters, which are copied into the coroutine's frame;
  // captures would belong to the temporary lambda object instead.
  auto outcome = co_await [](Ref<EventGrowthMapBlockCarouselCell> self, Ref<CanvasGroup> group, Ref<CanvasGroup> flash,
                             Ref<GrowthBlock> block) -> Task<> {
    co_await Tween::Fade(group->GetGameObject(), 0, 0.1f).ToTask();
    co_await Tween::Fade(flash->GetGameObject(), 1, 0.1f).SetEase(Ease::OutQuad).ToTask();
    self->RenderBlock(block);
    co_await Delay(0.05f);
    co_await Tween::Fade(group->GetGameObject(), 1, 0.1f).ToTask();
    co_await Tween::Fade(flash->GetGameObject(), 0, 0.1f).SetEase(Ease::InQuad).ToTask();
  }(Ref(this), group, flash, block).Settled();
  settle();
  // Comes after settle, so a failure still reaches the caller, but with the new block already
  // drawn.
  outcome.Result();
}

Task<> EventGrowthMapBlockCarouselCell::RenderFinishedCurrentObjectAsync() {
  if (!_data || _data->Category != GrowthBlockCategory::VS) return {};
  // Passes true outright, since on the board IsBossDead is still false for the selected block.
  return LoadLargeSDImageAsync(true);
}

Ref<EventGrowthMapBlockCarouselCell> EventGrowthMapBlockCarousel::GetCellInstance(int dataIndex) const {
  return GetComponentsInChildren<EventGrowthMapBlockCarouselCell>().FirstOrDefault(
      [dataIndex](const auto& cell) { return cell->Index() == dataIndex; });
}

// Clears the old highlight first, so a destination that has no cell at the moment leaves nothing
// lit.
void EventGrowthMapBlockCarousel::Select(int dataIndex) {
  Unselect();
  if (const auto cell = GetCellInstance(dataIndex)) cell->SelectBlock(true);
}

void EventGrowthMapBlockCarousel::Unselect() {
  for (const auto& cell : GetComponentsInChildren<EventGrowthMapBlockCarouselCell>()) cell->SelectBlock(false);
}

Task<> EventGrowthMapBlockCarousel::RenderFinishedCurrentObjectAsync() {
  const auto cell = GetCellInstance(SelectedIndex());
  // Without a cell there is nothing to redraw, and the caller gets a finished task.
  return cell ? cell->RenderFinishedCurrentObjectAsync() : Task<>::Completed();
}

void EventGrowthMapBlockCarouselCellForPopup::UpdateContent(const EventGrowthMapBlockModel& model) {
  // Must run first: it sets the block's height from the layout, which the overview then replaces.
  EventGrowthMapBlockCarouselCell::UpdateContent(model);
  // The overview lays the blocks in one line, to read the counts at a glance.
  SetAnchoredPositionY(_blockTrans, -70);
  const bool isCurrent = Index() == model.CurrentBlockIndex;
  SelectBlock(isCurrent);
  _myPin->SetActive(isCurrent);
  // UpdateContent can run many times on one cell, but the endless bobbing may start only once. The
  // exchange is reached only on the current block, so other cells do not use up the flag.
  if (isCurrent && !std::exchange(_isTweenSet, true)) {
    Tween::AnchoredMoveY(_myPin, -30, 0.5f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
  }
  // With the members on block 7, block 10 shows 3, block 7 shows 0 and block 6 shows no number.
  const bool ahead = Index() >= model.CurrentBlockIndex;
  _textBlockIndex->SetActive(ahead);
  if (ahead) _textBlockIndex->SetText(ToString(Index() - model.CurrentBlockIndex));
}

// Includes the current block, unlike the board's rule, and goes by the model's index: the overview
// can be scrolled, so its carousel's selection does not tell where the members stand.
bool EventGrowthMapBlockCarouselCellForPopup::IsBossDead() const { return _model.CurrentBlockIndex >= Index(); }

Task<> EventGrowthMapViewPopup::ShowAsync(Array<EventGrowthMapBlockModel> blocks, int currentBlockIndex) {
  SetTitle("マップ全体");
  _blockCarousel->SetData(std::move(blocks));
  _blockCarousel->Jump(currentBlockIndex);
  AddSE(_goCurrentButton->OnClick()).Subscribe(this, [this, currentBlockIndex] {
    // The qualified name is needed: this carousel's own Select hides the base one and only lights
    // a block instead of scrolling to it.
    _blockCarousel->Carousel::Select(currentBlockIndex, /*disableSE=*/true, 0.5f);
  });
  co_await AddCloseButtonAsync();
  co_await ZVNPopupContentBase::ShowAsync();
}

// The board.

Array<EventGrowthMapBlockModel> EventGrowthMapView::CreateBlockModels() const {
  // The models carry the current index as it is at this call. The overview's cells rely on it,
  // while the board's cells ask their carousel's selection.
  return _model->Blocks().Select([this](const Ref<GrowthBlock>& block) {
    return EventGrowthMapBlockModel{_model->LayoutConfigMaster(), block, _randomEnemyIds, _currentBlockIndex};
  });
}

// The order matters: the data and the jump give the current block its cell, and only then can the
// pin take its height from that cell.
Task<> EventGrowthMapView::InitializeAsync(Ref<EventGrowthMapModel> model, Array<int> randomEnemyIds) {
  _model = model;
  _randomEnemyIds = std::move(randomEnemyIds);
  _currentBlockIndex = model->CurrentBlockIndex();
  _blockCarousel->SetData(CreateBlockModels());
  _blockCarousel->Jump(_currentBlockIndex);
  Layout::Flush();
  co_await UpdateMyPinPositionAsync(_currentBlockIndex, 0);
  // The overview shows the board as the model holds it at the tap.
  AddSE(_mapViewButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<EventGrowthMapViewPopup>(CreateBlockModels(), _currentBlockIndex);
  });
}

// Only the height changes; the carousel scrolls sideways beneath the pin. A duration of 0 places
// it at once, and a block without a cell leaves it where it was.
Task<> EventGrowthMapView::UpdateMyPinPositionAsync(int index, float duration) {
  Layout::Flush();
  const auto cell = _blockCarousel->GetCellInstance(index);
  if (!cell) co_return;
  const float y = cell->BlockWorldPosY();
  const auto pin = _myPin->GetTransform();
  const Vector3 from = pin->Position();
  if (duration > 0) co_await Tween::Move(_myPin, {from.x, y, from.z}, duration).SetEase(Ease::OutQuad);
  pin->SetPosition({from.x, y, from.z});
}

// Walks block by block: from 3 to 6 it visits 4, 5 and 6, with a notification after the pin lands
// on each. If nextIndex is not beyond currentIndex, there is no walk and no notification, only the
// jump. nextIndex must be a valid index into the model's blocks.
Task<EventGrowthMapView::BlockReached> EventGrowthMapView::MoveBlockAsync(int currentIndex, int nextIndex) {
  // Set before the walk, so an overview opened on the way already marks the destination as
  // current.
  _currentBlockIndex = nextIndex;
  for (int step = currentIndex + 1; step <= nextIndex; ++step) {
    _blockCarousel->Carousel::Select(step, /*disableSE=*/true, WalkScrollSeconds);
    // The pin sets off halfway through the scroll, and the scroll is over before the pin lands.
    co_await Delay(WalkScrollSeconds * 0.5f);
    co_await UpdateMyPinPositionAsync(step, WalkStepSeconds);
    _onMoveBlock.OnNext({_model->Blocks()[step], step});
  }
  // Settles the carousel and the pin exactly on the destination, whatever the animations left.
  _blockCarousel->Jump(nextIndex);
  co_await UpdateMyPinPositionAsync(nextIndex, 0);
  co_return BlockReached{_model->Blocks()[nextIndex], nextIndex};
}

// Flashes the affected blocks one after another, passing over those without a cell. The model must
// already hold the new blocks: SetData redraws the board from it at the end, which also brings the
// skipped ones up to date.
Task<> EventGrowthMapView::ChangeBlockAsync(Map<int, Ref<GrowthBlock>> affectedBlocks) {
  for (const auto& [index, block] : affectedBlocks)
    if (const auto cell = _blockCarousel->GetCellInstance(index)) co_await cell->ChangeBlockAsync(block);
  _blockCarousel->SetData(CreateBlockModels());
}

Task<> EventGrowthMapView::ShowLivePopupAsync(Ref<GrowthBattleEnemyMaster> enemy, Ref<EventMaster> event) {
  if (!enemy) co_return;
  const auto popup = co_await PopupCreator::CreateAsync<EventGrowthGoBattlePopup>();
  // Subscribed before the popup is shown, so that a press cannot come before anyone listens.
  popup->OnGoLive().Subscribe(this, [this] { _onGoLive.OnNext(); });
  co_await ShowPopupAsync(popup, enemy, event);
}

// The members.

Task<> EventGrowthMapMemberCellView::SetDataAsync(Ref<GrowthMember> member) {
  // Stored before the icon loads, because status effects look up their cell by this id.
  _cardId = member->CardId;
  SetInt(_totalValue, TotalOf(member));
  return _icon->SetDataAsync(member->ToCard(), {.ShowParameter = false, .ShowDetailOnHold = false});
}

Task<> EventGrowthMapMemberCellView::PlayEffectAsync(int before, int after, bool isBuff) {
  co_await _arrowAnimator->PlayEffectAsync(_totalValue, before, after, isBuff, "");
  // The count writes plain digits; this puts the total back in the form SetDataAsync gave it.
  SetInt(_totalValue, after);
}

void EventGrowthMapMemberDetailWindowCellView::SetData(const Ref<GrowthMember>& member) {
  // Emptied first, so a member without a card does not keep the parameters shown before.
  _paramView->SetEmpty();
  const auto card = member->ToCard();
  if (!card) return;
  _icon->SetDataAsync(card, {.ShowParameter = false, .ShowDetailOnHold = false}).Forget();
  _skillLvText->SetText(GameText::LevelUnit.ToString() + "." + ToString(member->SkillLevel));
  _paramView->SetData(member->Parameters, SkillParameter(card, member->SkillId));
}

void EventGrowthMapMemberDetailWindow::SetData(const Array<Ref<GrowthMember>>& members) {
  // Paired by position up to the shorter list: a fifth member with four cells is not shown.
  for (int i = 0; i < std::min(members.Count(), _cells.Count()); ++i) _cells[i]->SetData(members[i]);
}

Task<> EventGrowthMapMemberDetailWindow::ShowAsync(float duration) {
  _slide.Kill();
  // Active before the slide starts, or there would be nothing to see of it; HideAsync deactivates
  // only after its slide for the same reason.
  SetActive(true);
  _slide = Tween::Sequence(this).Append(Tween::AnchoredMoveX(this, 0, duration)).Join(Tween::Fade(this, 1, duration));
  co_await _slide.ToTask();
}

Task<> EventGrowthMapMemberDetailWindow::HideAsync(float duration) {
  _slide.Kill();
  _slide =
      Tween::Sequence(this).Append(Tween::AnchoredMoveX(this, -100, duration)).Join(Tween::Fade(this, 0, duration));
  co_await _slide.ToTask();
  SetActive(false);
}

// The details start hidden through a hide of zero length. The icons load together, and the task
// ends when the last one is done.
Task<> EventGrowthMapMemberView::InitializeAsync(Array<Ref<GrowthMember>> members) {
  AddSE(_buttonShowDetail->OnClick()).Subscribe(this, [this] {
    _buttonHideDetail->SetActive(true);
    _detailWindow->ShowAsync(0.2f).Forget();
  });
  AddSE(_buttonHideDetail->OnClick()).Subscribe(this, [this] {
    _buttonHideDetail->SetActive(false);
    _detailWindow->HideAsync(0.2f).Forget();
  });
  _buttonHideDetail->SetActive(false);
  _detailWindow->SetData(members);
  _detailWindow->HideAsync(0).Forget();
  Array<Task<>> loads;
  for (int i = 0; i < std::min(members.Count(), _cells.Count()); ++i) loads.Add(_cells[i]->SetDataAsync(members[i]));
  co_await WhenAll(std::move(loads));
}

// Sets the new totals without counting and does not wait for the icons.
void EventGrowthMapMemberView::UpdateData(const Array<Ref<GrowthMember>>& members) {
  _detailWindow->SetData(members);
  for (int i = 0; i < std::min(members.Count(), _cells.Count()); ++i) _cells[i]->SetDataAsync(members[i]).Forget();
}

Task<> EventGrowthMapMemberView::PlayStatusChangeAnimationAsync(Array<Change> changes, bool isBuff) {
  Array<Task<>> plays;
  // Only the first change plays the sound, so several members changing together are heard once.
  // With no changes there is neither sound nor animation.
  for (int i = 0; i < changes.Count(); ++i) plays.Add(PlayStatusChangeAnimationAsync(changes[i], isBuff, i == 0));
  return WhenAll(std::move(plays));
}

Task<> EventGrowthMapMemberView::PlayStatusChangeAnimationAsync(Change target, bool isBuff, bool playSe) {
  if (playSe) SoundPlayer::Play(isBuff ? OutgameSE::GrowthStatusBuff : OutgameSE::GrowthStatusDebuff);
  const auto [cardId, before, after] = target;
  const auto cell = _cells.FirstOrDefault([cardId](const auto& each) { return each->CardId() == cardId; });
  // Not a coroutine, so this is thrown at the call itself and not held in the returned task.
  if (!cell) throw InvalidOperationError(Format("No member of card {0} is on the board.", cardId));
  return cell->PlayEffectAsync(before, after, isBuff);
}

// The messages.

void EventGrowthMapMessageView::Initialize() {
  SetActive(false);
  _tapButton->SetActive(false);
}

Observable<> EventGrowthMapMessageView::OnTapScreen() const { return _tapButton->OnClick(); }

bool EventGrowthMapMessageView::IsMessagePlaying() const { return _typing.IsActive(); }

// Ends the typing and lifts the limit on visible characters; when nothing is being typed it does
// nothing.
void EventGrowthMapMessageView::ShowAllTexts() {
  if (!_typing.IsActive()) return;
  _typing.Kill();
  _messageText->SetMaxVisibleCharacters(-1);
}

// Finishes the message before it, then types the new one and holds it for half a second. An empty
// text activates the view but types nothing and leaves the tap button as it was.
Task<> EventGrowthMapMessageView::ShowMessageAsync(std::string text) {
  SetActive(true);
  ShowAllTexts();
  const CancellationToken token = _canceller.Token();
  if (text.empty()) co_return;
  _tapButton->SetActive(true);
  // HideMessageWindowAsync shrinks the window to zero, so it pops open after a hide, while a
  // message that follows another directly appears without it.
  if (_window->GetTransform()->LocalScale().x < 1) {
    Tween::Scale(_window, Vector3{1, 1, 1}, 0.2f).SetEase(Ease::OutBack);
  }
  // Counted without the rich text tags, which take no visible characters: a two-letter word in
  // bold counts 2. It has to be counted before the text is moved away on the next line.
  _messageLength = Utf16Length(RemoveRichTextTag(text));
  _messageText->SetText(std::move(text));
  _messageText->SetMaxVisibleCharacters(0);
  // Typed as a story types: the player's text speed within the story engine's bounds, and nothing to wait in skip mode.
  auto& params = Pumice::ADV::ADVPlayParams::Instance();
  // The instance is shared, so these settings remain in it after the message.
  params.UserConfig = ADVUserConfigSaveData::Load()->UserConfig;
  params.Config = Pumice::ADV::ADVConfig{};
  params.HasConfig = true;
  const int length = _messageLength;
  // Seconds per character, times the characters, times the view factor: 0.05 s, 40 characters and
  // a factor of 1 give 2 s.
  const float seconds = params.TextSpeed() * static_cast<float>(length) * params.ViewSpeed();
  _typing = Tween::Value(this, 0, static_cast<float>(length), seconds, [this](float shown) {
    _messageText->SetMaxVisibleCharacters(static_cast<int>(shown));
  });
  co_await _typing.CompleteOn(token).ToTask();
  // The typed count is cut down to whole characters, so the limit is lifted here to make sure the
  // last one shows.
  _messageText->SetMaxVisibleCharacters(-1);
  // Time to read. It is skipped after a cancellation, and one that comes during the pause is
  // absorbed by Settled instead of being thrown to the caller.
  if (!token.IsCancellationRequested()) (void)co_await WithCancellation(Delay(0.5f), token).Settled();
}

Task<> EventGrowthMapMessageView::HideMessageWindowAsync() {
  // Off before the window shrinks, so taps during the animation are not reported.
  _tapButton->SetActive(false);
  co_await Tween::Scale(_window, Vector3{0, 0, 1}, 0.2f).ToTask();
  SetActive(false);
}

// Before a battle.

Task<> EventGrowthGoBattlePopupRewardCell::SetDataAsync(Ref<GrowthBattleEnemyRewardMaster> master) {
  return _reward->SetIconAsync(master->ToReward());
}

Task<> EventGrowthGoBattlePopup::ShowAsync(Ref<GrowthBattleEnemyMaster> enemy, Ref<EventMaster> event) {
  SetTitle(enemy->GetBattleName());
  _enemyName->SetText(enemy->EnemyName);
  _targetScore->SetText(ToString(enemy->ConditionValue));
  // The picture id comes from the save data here, not from the ids handed to the board's view.
  const int pictureId = EventGrowthSaveData::Load()->GetRandomEnemyImageId(enemy->EnemyType, enemy->Sequence);
  const float scale = enemy->MapSDScale > 0 ? enemy->MapSDScale : 1;
  _enemyImage->GetTransform()->SetLocalScale({scale, scale, 1});
  // Awaited only just before the popup opens, so the buttons and rewards are prepared in the
  // meantime.
  const auto picture = BindAsync(enemy->GetEnemyTextureAsync(pictureId, EnemyStatus::BeforeClear), _enemyImage);

  const auto toTop = co_await AddBottomButtonAsync();
  toTop->SetText(GameText::ToEventTop);
  AddSE(toTop->OnClick()).Subscribe(this, [this, event] {
    SceneManager::BackToAsync<EventTopPresenter>([event](Ref<EventTopPresenter> top) {
      return top->InitializeAsync(event);
    }).Forget();
    HideAsync().Forget();
  });
  const auto go = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  go->SetText(GameText::ToMusicSelect);
  AddSE(go->OnClick()).Subscribe(this, [this] {
    // Subscribers are told before the popup begins to close.
    _onGoLive.OnNext();
    HideAsync().Forget();
  });

  // This cell is only the pattern for the others: it stays hidden, and its copies have to be
  // activated one by one.
  _reward->SetActive(false);
  const auto rewards =
      GrowthBattleEnemyRewardMaster::Where([&](const auto& row) { return row->EnemyPrimaryKey == enemy->Id; });
  _emptyMessage->SetActive(rewards.IsEmpty());
  for (const auto& row : rewards) {
    const auto cell = InstantiateBeside(_reward);
    cell->SetActive(true);
    cell->SetDataAsync(row).Forget();
  }
  // Keeps the popup from opening before the enemy's picture is there; the reward icons are not
  // waited for.
  co_await picture;
  co_await ZVNPopupContentBase::ShowAsync();
}

}  // namespace Game
