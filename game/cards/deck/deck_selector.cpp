/*
 * Lets the player page through their decks and shows the selected one's cards and power in a
 * DeckView. Initialize must run first, as it fills the pages and wires the arrows and the club
 * item button. After that, ShowDeck and ShowCards decide what the view holds, and ShowCards hides
 * the page row, which ShowClubEffectAsync checks before it redraws.
 */
#include "game/cards/deck/deck_selector.h"

#include "game/app/extensions/toggle_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/club.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/logic/live_calculator.h"

namespace Game {

Array<DeckPowerGauge::ScaleMark> ScoreRankMarks() {
  Array<DeckPowerGauge::ScaleMark> marks;
  for (const float multiplier : LiveCalculator::ScoreRankMultipliers()) {
    // The count before the addition serves as the rank, so the first multiplier gets the rank of
    // value 0. The multipliers must therefore stand in the order of ScoreRank.
    const auto rank = static_cast<ScoreRank>(marks.Count());
    marks.Add({multiplier * LiveCalculator::GaugeMultiplier, std::string(ToString(rank))});
  }
  return marks;
}

REGISTER(DeckSelectButton, _selectedLabel, _unselectedLabel, _mainDeckMarks);
REGISTER(DeckSelector, _deckView, _pageRow, _leftStepArrow, _rightStepArrow, _clubItemListButton);

void DeckSelectButton::UpdateContent(const int& deckId, bool isSelected) {
  const std::string label = Format("{0}\n{1}", GameText::Unit.ToString(), deckId);
  SetActiveFromParent(_selectedLabel, isSelected);
  // Under the pill it would only lie hidden.
  _unselectedLabel->SetActive(!isSelected);
  _selectedLabel->SetText(label);
  _unselectedLabel->SetText(label);
  for (const auto& mark : _mainDeckMarks) mark->SetActive(deckId == Player::Cards().MainDeckId());
}

void DeckSelector::Initialize(float gaugeMaximum, const Array<DeckPowerGauge::ScaleMark>& marks, Array<int> deckIds,
                              bool showEventParameterBonus, Ref<IParameterBonusMaster> otherBonus) {
  SetData(std::move(deckIds));
  // The arrows stop at both ends: of three decks, index 0 disables the left one and index 2 the
  // right one. The click handlers below rely on this, as they step without a range check.
  OnSelectChanged().Subscribe(this, [this](int index) {
    _leftStepArrow->SetInteractable(index > 0);
    _rightStepArrow->SetInteractable(index < Data().Count() - 1);
  });
  AddSE(_leftStepArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { Select(CurrentIndex() - 1); });
  AddSE(_rightStepArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { Select(CurrentIndex() + 1); });
  AddSE(_clubItemListButton->OnClick()).Subscribe(this, [this] { return ShowClubEffectAsync(); });

  _deckView->Initialize(true, Player::Data(), showEventParameterBonus, std::move(otherBonus));
  _deckView->InitializeGauge(gaugeMaximum, marks);
}

Task<> DeckSelector::ShowClubEffectAsync() {
  // The id is taken before the wait, so the redraw concerns the deck whose list was opened.
  const int deckId = Data()[CurrentIndex()];
  // While the list is open this view may be destroyed or switched to ShowCards, hence both checks
  // after the wait.
  co_await Routes::ClubEffectCheck.OpenAsync(Player::Cards().GetDeck(deckId));
  // Items raised meanwhile count in the deck's power.
  if (IsAlive(_deckView) && _pageRow->IsActiveSelf()) _deckView->ShowDeck(Player::Cards().GetDeck(deckId));
}

void DeckSelector::ShowCards(const Array<Ref<Card>>& cards) {
  _pageRow->SetActive(false);
  // Cards of no deck of the player's bring none of the club items that a deck brings.
  _clubItemListButton->SetActive(false);
  _deckView->ShowCards(cards);
}

void DeckSelector::ShowDeck(int deckId) {
  _clubItemListButton->SetActive(true);
  // Pages are selected by their place in Data, not by deck id.
  Select(Data().IndexOf(deckId));
  _deckView->ShowDeck(Player::Cards().GetDeck(deckId));
}

}  // namespace Game
