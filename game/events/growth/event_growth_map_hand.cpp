/*
 * Animates the hand of action cards: a slot raises, flips, fades and deals its own card, and the
 * view finds slots by card id and orders their animations. A played card goes through DecideAsync,
 * which leaves its slot transparent, and then AddNewCardAsync, which loads the new hand and deals
 * into that same slot. A full redeal does both steps for every slot in UpdateAllCardsAsync. Slots
 * need Initialize first, since raising and dealing are measured from the resting place saved
 * there. The popup only asks and answers true or false; the redeal itself is left to its caller.
 */
#include "game/events/growth/event_growth_map_hand.h"

#include "engine/animation/ease.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/events/growth/event_growth_map.h"
#include "game/events/growth/event_growth_voltage_cost.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_growth_texts.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(EventGrowthActionCardForMap, _selectedBaseFrame, _arrowAnimator, _confirmedStatus, _unconfirmedStatus,
         _textColors, _moveCountFrameSprites);
REGISTER(EventGrowthMapActionCardView, _actionCards, _resetHandsButton, _trainingBonusText, _bottomBackgroundRectTrans);
REGISTER(EventGrowthResetHandsPopup, _currentVoltageText, _afterVoltageText, _confirmationText, _leftCount,
         _leftCountParentObj);

namespace {

constexpr float RaiseHeight = 62;
/// Each half of a card's flip.
constexpr float CardFlipSeconds = 0.2f;
constexpr float DealSeconds = 0.4f;
/// A redeal turns the cards over, and deals them again, one after another from the left.
constexpr float RedealStepSeconds = 0.075f;

// At most two decimals, without trailing zeros: 1.5 gives "×1.5" and 2 gives "×2".
std::string RateText(double rate) { return "×" + ToString(rate, "0.##"); }

void SetLocalPositionY(Transform& transform, float y) {
  const Vector3 position = transform.LocalPosition();
  transform.SetLocalPosition({position.x, y, position.z});
}

}  // namespace

// May be called again: the background is replaced, but the resting place is taken only once. A
// second reading could catch the card raised, and a rest of 62 in place of 0 would send the next
// raise to 124.
void EventGrowthActionCardForMap::Initialize(Ref<RectTransform> bottomBackground) {
  _bottomBackgroundRectTrans = bottomBackground;
  if (std::exchange(_isInitialized, true)) return;
  _defaultPos = GetTransform()->LocalPosition();
}

// This override puts away only the raised frame. The card's position and `_isSelecting` stay as
// they are until a pick or a deal changes them.
Task<> EventGrowthActionCardForMap::SetDataAsync(Ref<GrowthActionCard> model, CancellationToken token) {
  _selectedBaseFrame->SetActive(false);
  return EventGrowthActionCard::SetDataAsync(std::move(model), token);
}

// Changes looks only, neither the height nor `_isSelecting`, so it can be repeated at will.
void EventGrowthActionCardForMap::RenderSelect(bool isSelect) {
  _baseFrame->SetActive(!isSelect);
  _selectedBaseFrame->SetActive(isSelect);
  if (const auto frame = _moveCountFrame->GetComponent<Image>())
    frame->SetSprite(_moveCountFrameSprites.ElementAtOrDefault(isSelect ? 1 : 0));
  const auto colour = [this](TextColorType type) {
    // The colours come from the layout, whose list may be shorter than the enum; white fills the
    // gap.
    return _textColors.HasIndex(static_cast<int>(type)) ? _textColors[static_cast<int>(type)] : Color::White;
  };
  _moveCount->SetColor(colour(isSelect ? TextColorType::Selected : TextColorType::MoveDefault));
  _level->SetColor(colour(isSelect ? TextColorType::Selected : TextColorType::LevelDefault));
}

// Both sides go back to full width, the hidden one too, so that it is not left squeezed when next
// switched on. The position is not touched.
void EventGrowthActionCardForMap::ResetOpenAnimation() {
  if (const auto group = GetComponent<CanvasGroup>()) group->SetAlpha(1);
  _confirmedStatus->SetActive(true);
  _confirmedStatus->SetLocalScale(OpenStatus);
  _unconfirmedStatus->SetActive(false);
  _unconfirmedStatus->SetLocalScale(OpenStatus);
}

// The looks are drawn even if the card is already in the wanted state; only the move is skipped.
// The target is counted from the resting place and not from the current height, so repeated picks
// do not drift: a rest of 10 goes to 72 and back to 10.
Task<> EventGrowthActionCardForMap::PlayPickAnimationAsync(bool isSelect, CancellationToken token) {
  RenderSelect(isSelect);
  if (_isSelecting == isSelect) co_return;
  // Set before the tween, so that a call made during the move compares with where the card is
  // heading.
  _isSelecting = isSelect;
  const float to = _defaultPos.y + (isSelect ? RaiseHeight : 0);
  co_await Tween::LocalMoveY(this, to, 0.15f)
      .SetEase(isSelect ? Ease::OutBack : Ease::OutQuad)
      .CompleteOn(token)
      .ToTask();
  SetLocalPositionY(*GetTransform(), to);
}

// The two halves run one after the other, so a flip takes twice `duration`: 0.4 s for
// CardFlipSeconds.
Task<> EventGrowthActionCardForMap::PlayOpenAnimationAsync(float duration, bool isInverse, CancellationToken token) {
  const Ref<RectTransform> opening = isInverse ? _unconfirmedStatus : _confirmedStatus;
  const Ref<RectTransform> closing = isInverse ? _confirmedStatus : _unconfirmedStatus;
  opening->SetActive(true);
  closing->SetActive(true);
  // Both sides are active during the flip; the opening one starts with no width, so it stays
  // unseen until the other has closed.
  opening->SetLocalScale(CloseStatus);
  SoundPlayer::Play(OutgameSE::PokerCardOpen);
  co_await Tween::Scale(closing, CloseStatus, duration).CompleteOn(token).ToTask();
  closing->SetActive(false);
  closing->SetLocalScale(OpenStatus);
  co_await Tween::Scale(opening, OpenStatus, duration).CompleteOn(token).ToTask();
  opening->SetLocalScale(OpenStatus);
}

Task<> EventGrowthActionCardForMap::PlayTurnOverAnimationAsync(CancellationToken token) {
  // The card keeps its raised height here, but the flag must fall: otherwise the first pick of the
  // next card would count as done and not move it.
  _isSelecting = false;
  const auto group = GetComponent<CanvasGroup>();
  group->SetAlpha(1);
  co_await PlayOpenAnimationAsync(CardFlipSeconds, /*isInverse=*/true, token);
  // A cancelled token skips the wait and the fade, and the card goes straight to alpha 0.
  // Uncancelled, the whole takes 0.4 + 0.25 + 0.2 = 0.85 s.
  if (!token.IsCancellationRequested()) (co_await Delay(0.25f, token).Settled()).Forget();
  if (!token.IsCancellationRequested()) (co_await Tween::Fade(GetGameObject(), 0, 0.2f).ToTask().Settled()).Forget();
  group->SetAlpha(0);
}

Task<> EventGrowthActionCardForMap::PlayAddNewCardAnimationAsync(CancellationToken token) {
  _isSelecting = false;
  // The slot may still wear the raised frame and colours of the card played from it.
  RenderSelect(false);
  _confirmedStatus->SetActive(true);
  // Face squeezed and back at full width: the card starts face down, ready for the flip that ends
  // the deal.
  _confirmedStatus->SetLocalScale(CloseStatus);
  _unconfirmedStatus->SetActive(true);
  _unconfirmedStatus->SetLocalScale(OpenStatus);
  // Undoes the alpha 0 that the turning over left behind.
  GetComponent<CanvasGroup>()->SetAlpha(1);
  const Ref<Transform> transform = GetTransform();
  // The background's position is in world space, while the card is placed relative to its parent,
  // so it has to be converted. The depth is kept from the resting place.
  const Vector3 from = transform->Parent()->InverseTransformPoint(_bottomBackgroundRectTrans->Position());
  transform->SetLocalPosition({from.x, from.y, _defaultPos.z});
  SoundPlayer::Play(OutgameSE::GrowthDealCard);
  const auto deal =
      WhenAll(Tween::LocalMoveY(this, _defaultPos.y, DealSeconds).SetEase(Ease::OutSine).CompleteOn(token).ToTask(),
              Tween::LocalMoveX(this, _defaultPos.x, DealSeconds).CompleteOn(token).ToTask());
  (co_await deal.Settled()).Forget();
  // Puts the card exactly at rest, which also drops any raised height left from the card before.
  transform->SetLocalPosition(_defaultPos);
  // Without this a cancelled deal would leave the card lying face down.
  if (token.IsCancellationRequested()) co_return ResetOpenAnimation();
  (co_await Delay(0.2f, token).Settled()).Forget();
  co_await PlayOpenAnimationAsync(CardFlipSeconds, /*isInverse=*/false, token);
}

// The model takes the new level only after the animation has ended; until then it still holds the
// old one.
Task<> EventGrowthActionCardForMap::PlayEffectAsync(int before, int after, bool isBuff) {
  co_await _arrowAnimator->PlayEffectAsync(_level, before, after, isBuff, GameText::LevelUnit.ToString());
  if (_model) _model->Level = after;
}

void EventGrowthMapActionCardView::Awake() {
  Component::Awake();
  for (const auto& card : _actionCards)
    card->OnClick().Subscribe(this, [this](const Ref<GrowthActionCard>& model) { _onClickCard.OnNext(model); });
}

Observable<> EventGrowthMapActionCardView::OnResetAllCards() const { return _resetHandsButton->OnClick(); }

// Pairs cards with slots by index and stops at the shorter list: six cards on five slots fill
// five. Slots are initialised before any card is loaded.
Task<> EventGrowthMapActionCardView::InitializeAsync(Array<Ref<GrowthActionCard>> models, double trainingBonus) {
  UpdateTrainingBonusText(trainingBonus);
  for (int i = 0; i < std::min(models.Count(), _actionCards.Count()); ++i)
    _actionCards[i]->Initialize(_bottomBackgroundRectTrans);
  return RenderCardViewAsync(std::move(models));
}

// All loads start together, and the task ends when the last is done. Slots beyond the number of
// cards keep what they had.
Task<> EventGrowthMapActionCardView::RenderCardViewAsync(Array<Ref<GrowthActionCard>> models) {
  Array<Task<>> loads;
  for (int i = 0; i < std::min(models.Count(), _actionCards.Count()); ++i)
    loads.Add(_actionCards[i]->SetDataAsync(models[i]));
  return WhenAll(std::move(loads));
}

// Null when no slot holds the card, and the first from the left if several do. A slot without a
// model has id 0, so looking for 0 can find an empty slot.
Ref<EventGrowthActionCardForMap> EventGrowthMapActionCardView::SlotOf(int cardId) const {
  return _actionCards.FirstOrDefault([cardId](const auto& slot) { return slot->CardId() == cardId; });
}

// A null card, or one not in the hand, gives a finished task, so callers can await the result
// without checking.
Task<> EventGrowthMapActionCardView::SelectAsync(Ref<GrowthActionCard> card, CancellationToken token) {
  const auto slot = card ? SlotOf(card->CardId) : nullptr;
  return slot ? slot->PlayPickAnimationAsync(true, token) : Task<>::Completed();
}

Task<> EventGrowthMapActionCardView::UnselectAsync(Ref<GrowthActionCard> card, CancellationToken token) {
  const auto slot = card ? SlotOf(card->CardId) : nullptr;
  return slot ? slot->PlayPickAnimationAsync(false, token) : Task<>::Completed();
}

Task<> EventGrowthMapActionCardView::DecideAsync(Ref<GrowthActionCard> card) {
  const auto slot = card ? SlotOf(card->CardId) : nullptr;
  return slot ? slot->PlayTurnOverAnimationAsync() : Task<>::Completed();
}

Task<> EventGrowthMapActionCardView::AddNewCardAsync(Ref<GrowthActionCard> oldCard,
                                                     Array<Ref<GrowthActionCard>> newHands) {
  // Must come before the rendering, which gives the slots their new models; after it the old id
  // may no longer be found. `oldCard` may not be null here.
  const auto slot = SlotOf(oldCard->CardId);
  co_await RenderCardViewAsync(newHands);
  if (slot) co_await slot->PlayAddNewCardAnimationAsync();
}

Task<> EventGrowthMapActionCardView::UpdateAllCardsAsync(Array<Ref<GrowthActionCard>> models) {
  // Every card has faded out before the data changes, so no new face shows ahead of its deal.
  co_await PlayInTurnAsync([](EventGrowthActionCardForMap& slot) { return slot.PlayTurnOverAnimationAsync(); });
  co_await RenderCardViewAsync(models);
  co_await PlayInTurnAsync([](EventGrowthActionCardForMap& slot) { return slot.PlayAddNewCardAnimationAsync(); });
}

Task<> EventGrowthMapActionCardView::PlayInTurnAsync(std::function<Task<>(EventGrowthActionCardForMap&)> play) {
  Array<Task<>> plays;
  for (int i = 0; i < _actionCards.Count(); ++i) {
    // Slot i starts at i × 0.075 s; with five slots the last starts at 0.3 s.
    if (i > 0) co_await Delay(RedealStepSeconds);
    plays.Add(play(*_actionCards[i]));
  }
  co_await WhenAll(std::move(plays));
}

void EventGrowthMapActionCardView::SetAllInteractable(bool isInteractable) {
  for (const auto& slot : _actionCards) slot->SetInteractable(isInteractable);
}

void EventGrowthMapActionCardView::ActiveResetHandsButtonInteractable(bool isInteractable) {
  _resetHandsButton->SetInteractable(isInteractable);
}

void EventGrowthMapActionCardView::UpdateTrainingBonusText(double rate) { _trainingBonusText->SetText(RateText(rate)); }

Task<> EventGrowthMapActionCardView::PlayStatusChangeAnimationAsync(Array<Change> changes, bool isBuff) {
  Array<Task<>> plays;
  // Only the first change plays the sound, so three cards changing together are heard once.
  for (int i = 0; i < changes.Count(); ++i) plays.Add(PlayStatusChangeAnimationAsync(changes[i], isBuff, i == 0));
  return WhenAll(std::move(plays));
}

Task<> EventGrowthMapActionCardView::PlayStatusChangeAnimationAsync(Change target, bool isBuff, bool playSe) {
  if (playSe) SoundPlayer::Play(isBuff ? OutgameSE::GrowthStatusBuff : OutgameSE::GrowthStatusDebuff);
  const auto [cardId, before, after] = target;
  const auto slot = SlotOf(cardId);
  return slot ? slot->PlayEffectAsync(before, after, isBuff) : Task<>::Completed();
}

Task<bool> EventGrowthResetHandsPopup::ShowAsync(int leftCount) {
  SetTitle(GameText::EventGrowthResetHands);
  _leftCount->SetText(GameText::EventGrowthResetHandsLeftCounts.Format(leftCount));
  // Both buttons must exist before Draw, which passes the confirming one on.
  const auto cancel = co_await AddCloseButtonAsync(GameText::Cancel);
  const auto decide = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  const bool isShort = Draw(decide);
  co_await ZVNPopupContentBase::ShowAsync();
  if (!co_await ConfirmGrowthVoltageCostAsync(cancel, decide, isShort, [this, decide] { return Draw(decide); }))
    co_return false;
  co_await HideAsync();
  co_return true;
}

bool EventGrowthResetHandsPopup::Draw(const Ref<ButtonElement>& decide) {
  // The pattern is kept at the first drawing, since the text is then filled in. With a cost of 30,
  // "{0}" has become "30", and a second drawing would find no place for a new cost.
  if (_confirmationFormat.empty()) _confirmationFormat = _confirmationText->GetText();
  const int cost = GetValue(CommonValueType::EventGrowthConsumeVoltageForRedraw);
  const bool isShort = EventGrowthVoltageCost{_currentVoltageText, _afterVoltageText, _confirmationText}.Show(
      cost, Format(_confirmationFormat, cost), decide, GameText::EventGrowthResetHands.ToString());
  _leftCountParentObj->SetActive(!isShort);
  return isShort;
}

}  // namespace Game
