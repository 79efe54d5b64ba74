/*
 * Shows a card with its illustration, parameters and skills, either with its own values or with
 * those given for an event. The popup first has its view render the card and then opens with title
 * and buttons. Switching the illustration alters the card object that was rendered and announces
 * it to subscribers.
 */
#include "game/ui/card/card_detail_popup.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/routes/cards.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_views.h"
#include "game/ui/popup/popup_root.h"
#include "game/ui/reward/reward_acquisition_popup.h"

namespace Game {

REGISTER(CardDetailPopupView, _parameterView, _skillView, _passiveSkillView, _illustView, _illustChangeButton,
         _warningText, _excludeMaxLimitBreak);
REGISTER(CardDetailPopup, _view);

void CardDetailPopupView::Awake() {
  AddSE(_illustChangeButton->OnClick()).Subscribe(this, [this] { SwitchIllust(); });
}

void CardDetailPopupView::Render(Ref<Card> card) {
  ShowCard(card, {});
  _parameterView->SetData(card, true);

  const auto rarity = card->Master()->Rarity();
  // A rarity with only the upgraded illustration has a second one to switch to only if it has a
  // premium one that this view does not exclude.
  const bool hasOthers = !rarity->HasOnlyUpgradedIllust() || (rarity->HasPremiumIllust() && !_excludeMaxLimitBreak);
  _illustChangeButton->SetInteractable(card->Master()->MaxLimitBreakCount() > 0 && hasOthers);
}

void CardDetailPopupView::Render(Ref<Card> card, const Array<int>& parameters, std::optional<int> skillId) {
  ShowCard(card, skillId);
  _parameterView->SetData(parameters);
  _warningText->SetText(GameText::EventGrowthCardDetailPopupWarning.Format(card->SkillLevel->Value));
  // Event values go with a fixed picture, so the button disappears instead of just being disabled
  // as in the other Render.
  _illustChangeButton->SetActive(false);
}

void CardDetailPopupView::ShowCard(Ref<Card> card, std::optional<int> skillId) {
  _card = card;
  _skillView->SetData(card, skillId);
  _passiveSkillView->SetData(card);
  _illustView->SetData(card);
}

void CardDetailPopupView::SwitchIllust() {
  // Which illustrations a card has depends on its limit breaks, and the stars follow the illustration.
  const auto master = _card->Master();
  // Raised to the maximum before the next type is asked for, so that the choice is not limited by
  // the card's current limit breaks.
  _card->LimitBreakCount = master->MaxLimitBreakCount();
  _card->IllustType = _card->GetNextIllustType();
  // Steps over the excluded type to the start of the cycle: LimitBreak if the rarity has no normal
  // illustration, otherwise Normal.
  if (_excludeMaxLimitBreak && _card->IllustType == CardIllustType::MaxLimitBreak) {
    _card->IllustType = master->Rarity()->HasOnlyUpgradedIllust() ? CardIllustType::LimitBreak : CardIllustType::Normal;
  }
  // The normal illustration goes with 0 limit breaks; the other types keep the maximum set above.
  if (_card->IllustType == CardIllustType::Normal) _card->LimitBreakCount = 0;
  _illustView->SetData(_card);
  _illustChanges.OnNext(_card);
}

Task<> CardDetailPopup::OpenDetailAsync(int cardId, Ref<Card> ownedCard) {
  // The card is created just for this popup, so SwitchIllust can alter it without touching one the
  // player owns.
  if (!ownedCard)
    return ShowPopupAsync<CardDetailPopup>(Card::CreatePerfectCard(cardId, CardIllustType::MaxLimitBreak));
  // Cleared before the route opens, so that no popup is left over the detail scene.
  PopupRoot::DestroyAllPopups();
  return Routes::CardDetail.OpenAsync(ownedCard);
}

Task<> CardDetailPopup::ShowAsync(Ref<Card> card) {
  _view->Render(card);
  return OpenAsync(card->Master());
}

Task<> CardDetailPopup::ShowAsync(Ref<Card> card, Array<int> parameters, std::optional<int> overwriteSkillId) {
  _view->Render(card, parameters, overwriteSkillId);
  return OpenAsync(card->Master());
}

Task<> CardDetailPopup::OpenAsync(Ref<CardMaster> card) {
  SetTitle(card->GetCardAndCharacterName());
  co_await AddCloseButtonAsync();
  // The way to the card is offered only where the player may leave the scene.
  if (CanLeaveScene()) {
    const auto howToGet = co_await AddCloseButtonAsync(GameText::HowToGet, true);
    howToGet->OnClick().Subscribe(this, [card] {
      return ShowPopupAsync<RewardAcquisitionPopup>(Reward::Create(RewardCategory::Card, card->Id, 1));
    });
  }
  // Comes last, so the popup appears with its title and buttons in place.
  co_await Base::ShowAsync();
}

}  // namespace Game
