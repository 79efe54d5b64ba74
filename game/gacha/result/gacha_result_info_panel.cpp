/*
 * Fills a grid with one cell for each drawn card and then reveals them. PrepareGachaResultsAsync
 * resets and loads the cells one after another, then sets the shell totals, the grid's width and
 * the single card's layout. PlayShowAnimationAsync reads what that left behind, so it must run
 * after it; a result prepared for immediate display is already in its end state and skips the
 * show. Each cell moves between the card's face and what a duplicate became by the alpha of canvas
 * groups, and the drawn status picks which group stands opposite the face.
 */
#include "game/gacha/result/gacha_result_info_panel.h"

#include "engine/animation/ease.h"
#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/grid_layout.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/card/card_detail_popup.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/stock/stock_amount_views.h"
#include "game/ui/stock/stock_icon.h"
#include "game/ui/widgets/hold_button.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(CardNameView, _attributeIcon, _cardNameText, _rarityStar);
REGISTER(GachaResultSoundShellIcon, _icon, _numText);
REGISTER(GachaResultIcon, SparkleDefaultScale, _cardIcon, _overrideHoldButton, _soundShellIcons, _stockIcon,
         _rarityAnimations, _sparkleTransforms, _stockSwitchAnimation, _shine, _newIcon, _cardIconCanvas,
         _soundShellIconCanvas, _multiStockCanvas, _newIconAnimation, _pickupImage, _pickupSprites);
REGISTER(GachaResultInfoPanel, _soundShellAttention, _soundShellAmountChange, _resultText, _singleCardName);

namespace {

// The shells for a card go by its rarity, so two cards of one rarity give the same number.
int SealAmountOf(int cardId) { return CardMaster::Get(cardId)->Rarity()->SealAmount; }

}  // namespace

Task<> GachaResultSoundShellIcon::PrepareAsync(Ref<Card> card, CancellationToken token) {
  // The same rarity amount that SoundShellCount adds up, so the cells and the panel's total agree.
  _numText->SetText(Format("×{0}", card->Master()->Rarity()->SealAmount));
  SetActive(true);
  co_await BindAsync(StockMaster::Get(StockMaster::SoundShellId)->GetTextureAsync(), _icon, token);
}

// Resets the cell before the first wait, then loads the face, the stock icon and the shells in
// that order. A new card that can be held returns after the face; one that cannot still loads its
// shells, but they stay at alpha 0 because the panel does not switch new cards.
Task<> GachaResultIcon::PrepareAsync(Ref<Card> card, CardIcon::Settings settings, GachaCardStatus cardStatus,
                                     bool canHold, bool isPickup, CancellationToken token) {
  // A cell used again stops what it showed for the card before.
  Tween::KillAll(_cardIconCanvas);
  Tween::KillAll(_soundShellIconCanvas);
  Tween::KillAll(_multiStockCanvas);
  Tween::KillAll(this);
  // The tweens have to be gone by now: the cross-fade loops for good and would write over these
  // alphas on its next step.
  _cardIconCanvas->SetAlpha(1);
  _soundShellIconCanvas->SetAlpha(0);
  _multiStockCanvas->SetAlpha(0);
  // Otherwise hiding the cell could make OnDisable finish the switch of the card shown before.
  _switch = nullptr;
  _shine->SetActive(false);
  for (const auto& glow : _rarityAnimations) {
    if (glow) glow->SetActive(false);
  }
  SetActiveFromParent(_stockIcon, false);
  for (const auto& shell : _soundShellIcons) shell->SetActive(false);

  _card = card;
  // PlayCrossFadeLoopAnimation does nothing while this is true, so a cell used again must clear it
  // to loop for its next card.
  _isLooping = false;
  _isNew = cardStatus == GachaCardStatus::NewCard;
  _isPickup = isPickup;
  _pickupImage->SetSprite(_pickupSprites[card->Master()->IsPermanent ? 1 : 0]);
  _cardStatus = cardStatus;
  // PlayStockChangeAnimation picks from these by fixed index, so the animation needs its shell
  // clip first and its stack clip second.
  _stockAnimationStates = _stockSwitchAnimation->States();
  const Vector3 faceScale = _cardIcon->GetTransform()->LocalScale();
  // The sparkles follow the face's own scale: a face at 0.5 gives 0.5 × 16 = 8 on x and y.
  for (const auto& sparkle : _sparkleTransforms) {
    sparkle->SetLocalScale({faceScale.x * SparkleDefaultScale, faceScale.y * SparkleDefaultScale, 1});
  }

  token.ThrowIfCancellationRequested();
  co_await _cardIcon->SetDataAsync(card, settings, token);
  // Drops the hold action of the cell's earlier card, so a cell that now shows a duplicate has
  // none.
  _disposeHoldButton.Dispose();
  if (_isNew && canHold && !TutorialManager::IsBeginnerTutorial()) {
    _disposeHoldButton = _overrideHoldButton->OnHold().Subscribe([this] {
      SoundPlayer::Play(OutgameSE::OK);
      return OpenDetailAsync();
    });
    co_return;
  }
  const auto commonStack = card->Master()->GetCommonCardStackStock();
  // A stack item is shown for a duplicate that was added, by the card's own id, and for the royal
  // status if the card has a common stock, by that stock's id.
  if (cardStatus == GachaCardStatus::AddDuplicate || (cardStatus == GachaCardStatus::RoyalStock && commonStack)) {
    token.ThrowIfCancellationRequested();
    SetActiveFromParent(_stockIcon, true);
    if (cardStatus == GachaCardStatus::RoyalStock) {
      co_await _stockIcon->SetIconAsync(commonStack->Id, false, RewardCategory::Stock, token);
    } else {
      co_await _stockIcon->SetIconAsync(card->Id, false, RewardCategory::DuplicateCard, token);
    }
    _stockIcon->SetNumText(1);
  }
  token.ThrowIfCancellationRequested();
  // The lambda may take the card and the token by reference, since this wait keeps both parameters
  // alive until the shells are done.
  co_await WhenAll(_soundShellIcons.Select(
      [&](const Ref<GachaResultSoundShellIcon>& shell) { return shell->PrepareAsync(card, token); }));
}

Task<> GachaResultIcon::OpenDetailAsync() {
  // The panel builds the cell's card with nothing but its id, so the copy that the player holds is
  // looked up for the popup.
  return CardDetailPopup::OpenDetailAsync(_card->Id, Player::Cards().Find(_card->Id));
}

Ref<CanvasGroup> GachaResultIcon::AlternateGroup() const {
  // This must agree with the flag PlayShowAnimationAsync passes to the switch, shells for
  // DuplicateNone and the stack for the rest; otherwise the clip and the fades would show
  // different things.
  return _cardStatus == GachaCardStatus::DuplicateNone ? _soundShellIconCanvas : _multiStockCanvas;
}

void GachaResultIcon::PlayShowAnimation() {
  // Grows from the scale 0 that the panel gives the cells just before the show.
  Tween::Scale(this, 1, AppearSeconds).SetEase(Ease::OutBack);
  _newIcon->SetActive(false);
  _pickupImage->SetActive(false);
  // A duplicate that is not a pick-up ends here; one that is gets its mark and the glow as a new
  // card does.
  if (!_isNew && !_isPickup) return;
  ShowMarksLaterAsync().Forget();
  ShowRarityEffect();
}

Task<> GachaResultIcon::ShowMarksLaterAsync() {
  co_await Delay(MarksDelaySeconds);
  // The flags are read after the wait, so the marks follow the card that the cell holds by then.
  _newIcon->SetActive(_isNew);
  _pickupImage->SetActive(_isPickup);
}

void GachaResultIcon::ShowRarityEffect() {
  const int rarity = _card->Master()->RarityPrimaryKey;
  // The rarity's id is itself the index, so ids outside the array and empty entries are passed
  // over. The shine is apart from this: rarity 4 has it, rarity 3 does not.
  if (rarity >= 0 && rarity < _rarityAnimations.Count() && _rarityAnimations[rarity]) {
    _rarityAnimations[rarity]->SetActive(true);
    _rarityAnimations[rarity]->Restart();
  }
  _shine->SetActive(rarity > 3);
}

void GachaResultIcon::PlayStockChangeAnimation(bool getCardStack) {
  _switch = _stockAnimationStates[getCardStack ? ToCardStackState : ToSoundShellsState];
  _stockSwitchAnimation->Restart(_switch->Name());
  _switchEndsAt = Time::Now() + _switch->Length();
}

void GachaResultIcon::PlayCrossFadeLoopAnimation() {
  // A second call while looping would start another pair of endless tweens on the same canvases.
  if (std::exchange(_isLooping, true)) return;
  // Each group heads for the opposite of its present alpha. From 1 and 0 they go to 0 and 1, and
  // after a finished switch from 0 and 1 back to 1 and 0; the same length and ease keep them in
  // opposite turns.
  Tween::Fade(_cardIconCanvas, 1 - _cardIconCanvas->Alpha(), CrossFadeSeconds)
      .SetEase(Ease::InOutExpo)
      .SetLoops(Tween::Forever, LoopType::Yoyo);
  const Ref<CanvasGroup> alternate = AlternateGroup();
  Tween::Fade(alternate, 1 - alternate->Alpha(), CrossFadeSeconds)
      .SetEase(Ease::InOutExpo)
      .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void GachaResultIcon::RenderImmediately() {
  _pickupImage->SetActive(_isPickup);
  _newIcon->SetActive(_isNew);
  if (_isNew) {
    _newIconAnimation->JumpToEnd();
    ShowRarityEffect();
  } else {
    PlayCrossFadeLoopAnimation();
  }
  // A show cut short can leave the cell at scale 0 or partly grown, and preparing it stops the
  // tween without restoring the scale.
  GetTransform()->SetLocalScale(1);
}

void GachaResultIcon::OnDisable() {
  // Hidden halfway through its switch, the icon shows what the duplicate became when it shows again.
  if (_switch && !Time::HasReached(_switchEndsAt, Clock::Scaled)) {
    _stockSwitchAnimation->JumpToEnd(_switch->Name());
    _cardIconCanvas->SetAlpha(0);
    AlternateGroup()->SetAlpha(1);
  }
  // Cleared for a finished switch too, so hiding the icon again has nothing left to complete.
  _switch = nullptr;
}

int GachaResultInfoPanel::SoundShellCount(const Array<Ref<GachaCard>>& drawCards) {
  int count = 0;
  for (const auto& card : drawCards) {
    // Every status but new counts, also those whose cell shows a stack item. A new card with two
    // duplicates worth 5 and 20 gives 25; no cards give 0.
    if (card->Status != GachaCardStatus::NewCard) count += SealAmountOf(card->CardId);
  }
  return count;
}

// The panel passes a card that has just its id, so what is shown here must come from master data.
void CardNameView::Render(const Ref<Card>& card) {
  _attributeIcon->Show(card);
  _cardNameText->SetText(card->Master()->GetCardAndCharacterName());
  _rarityStar->Show(card);
}

Ref<RectTransform> GachaResultInfoPanel::Grid() const {
  return (_container ? ObjectRef(_container) : ObjectRef(this))->Parent()->GetRectTransform();
}

Task<> GachaResultInfoPanel::PrepareGachaResultsAsync(Array<Ref<GachaCard>> drawCards, Ref<GachaDrawMaster> drawMaster,
                                                      bool isRenderImmediately, GachaType type, bool canShowCardDetail,
                                                      CancellationToken token) {
  Clear();
  // The face's own hold is off because GachaResultIcon handles holding with its own button.
  const CardIcon::Settings settings{.ShowParameter = false, .ShowDetailOnHold = false};
  const auto pickUps = drawMaster->Gacha()->PickUpCards();
  for (const auto& drawn : drawCards) {
    const Ref<GachaResultIcon> icon = GetCell();
    icon->SetActive(true);
    token.ThrowIfCancellationRequested();
    const bool isPickup = pickUps.Any([&](const Ref<CardMaster>& card) { return card->Id == drawn->CardId; });
    auto card = New<Card>();
    card->Id = drawn->CardId;
    co_await icon->PrepareAsync(card, settings, drawn->Status, canShowCardDetail, isPickup, token);
  }

  const int shells = SoundShellCount(drawCards);
  if (_soundShellAttention) {
    const bool isAudition = type == GachaType::Audition;
    _soundShellAttention->SetText(isAudition ? GameText::GachaResultWillGiftSeaShell
                                             : GameText::GachaResultGiftedSeaShell);
    _soundShellAttention->SetActive(shells > 0);
    _soundShellAmountChange->SetActive(shells > 0);
    if (shells > 0) {
      // Audition shells are still to come, while those of other draws are already in the wallet.
      // With 100 held and 30 shells, an audition shows 100 to 130 and another draw 70 to 100.
      const int held = Player::Wallet().GetSoundShellNum();
      const auto stock = StockMaster::Get(StockMaster::SoundShellId);
      if (isAudition) {
        _soundShellAmountChange->Render(stock, held, held + shells);
      } else {
        _soundShellAmountChange->Render(stock, held - shells, held);
      }
    }
  }
  // A long draw takes a wider grid; each preparation sets the width anew, from the width the layout gave. A page kept
  // hidden is prepared before it ever wakes, so that is read here.
  const Ref<RectTransform> grid = Grid();
  if (!_gridWidth) _gridWidth = grid->SizeDelta().x;
  // From a first width of 900, eleven cards give 1200 and ten give 900 again; adding to the
  // current width instead would widen the grid at each long draw.
  grid->SetSizeDelta({*_gridWidth + (drawCards.Count() > GridCardCount ? WideGridExtra : 0), grid->SizeDelta().y});
  // Fewer cards than a row stand in its middle, as a single draw's card does.
  const auto container = _container ? ObjectRef(_container) : ObjectRef(this);
  // Three cards ask for three columns; five or more pass 0, so the panel does not keep the count
  // of a smaller result.
  if (const auto layout = container->GetComponent<Engine::Grid>())
    layout->SetColumns(drawCards.Count() < RowCardCount ? drawCards.Count() : 0);
  // The scale goes back to 1 for several cards, since the same panel may have shown a single one
  // before.
  if (_singleCardName) {
    const bool isSingle = drawCards.Count() == 1;
    container->GetTransform()->SetLocalScale(isSingle ? SingleCardScale : 1);
    _singleCardName->SetActive(isSingle);
    if (isSingle) {
      auto card = New<Card>();
      card->Id = drawCards[0]->CardId;
      _singleCardName->Render(card);
    }
  }

  _isRenderImmediately = isRenderImmediately;
  if (isRenderImmediately) {
    for (const auto& icon : Cells()) {
      // Cells that are not in use for this result are inactive and must be left alone.
      if (icon->IsActiveSelf()) icon->RenderImmediately();
    }
  }
}

Task<> GachaResultInfoPanel::PlayShowAnimationAsync(std::function<void()> onShowedCards, CancellationToken token) {
  // An immediate result returns without calling onShowedCards, so nothing that waits on that
  // callback runs for it.
  if (_isRenderImmediately) co_return;
  const auto shown = Cells().Where([](const Ref<GachaResultIcon>& icon) { return icon->IsActiveSelf(); });
  {
    // The block ends with these braces, before the callback, so whatever the callback opens can be
    // touched.
    const auto block = InputBlockController::BlockWhileHeld();
    // All cells are shrunk before the first one appears; otherwise the later ones would stand at
    // full size while they wait their turn.
    for (const auto& icon : shown) icon->GetTransform()->SetLocalScale(0);
    for (const auto& icon : shown) {
      icon->PlayShowAnimation();
      // This wait takes no token: a cancelled show still brings in every card and runs the
      // callback, and stops after that. Ten cards take 0.75 seconds.
      co_await Delay(AppearIntervalSeconds);
    }
  }
  if (onShowedCards) onShowedCards();

  token.ThrowIfCancellationRequested();
  co_await Delay(StockChangeDelaySeconds, token);
  for (const auto& icon : shown) {
    if (icon->CardStatus() == GachaCardStatus::NewCard) continue;
    token.ThrowIfCancellationRequested();
    icon->PlayStockChangeAnimation(icon->CardStatus() != GachaCardStatus::DuplicateNone);
    co_await Delay(StockChangeIntervalSeconds, token);
  }
  co_await Delay(SettleSeconds, token);
}

void GachaResultInfoPanel::SetResultSequence(int sequence) {
  // The sequence counts from 0, so 0 is shown as 1.
  if (_resultText) _resultText->SetText(Format("{0} {1}", GameText::Result.ToString(), sequence + 1));
}

}  // namespace Game
