/*
 * Draws one deck slot by slot, with its power, gauge and event bonuses. Initialize stores the card
 * source and the open event's bonuses, and the other steps read them. ShowDeck is the one path to
 * the screen: ShowCards wraps loose cards in a temporary deck and source to use it, and a changed
 * set list or boss sends the current deck through it again. Taps are either reported to the
 * listener or answered with the reason for a lock.
 */
#include "game/cards/deck/deck_view.h"

#include "engine/serialization/record_definition.h"
#include "engine/text/icon.h"
#include "game/app/event_kind.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/deck/deck_event_view.h"
#include "game/cards/deck/event_specific_select_view.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/popup/popup.h"

namespace Game {

DEFINE_RECORD_AS(EventSpecificSelectSaveData, "EventSpecificSelectSaveData");
REGISTER(EventSpecificSelectView, _eventType);
REGISTER(DeckView, _cardIcons, _emptyMarks, _emptySymbol, _lockedSymbol, _eventView, _eventPanel, _powerView, _gauge,
         _showWithoutEvent, _specificSelectViews, _eventBonusObjects, _otherBonusObjects, _otherBonusLabels);

namespace {

/// Says at which rank a support slot opens, if it ever does.
Task<> ExplainLockedSlotAsync(int slot) {
  const int supportCount = slot - Deck::MainCardInDeckCount + 1;
  const auto ranks =
      UserExpMaster::Where([&](const Ref<UserExpMaster>& rank) { return rank->DeckSupportCardNum >= supportCount; });
  if (ranks.IsEmpty()) return {};
  const int level = ranks.Min([](const Ref<UserExpMaster>& rank) { return rank->Level; });
  return Popup(GameText::SupportMemberLocked).ShowOkPopupAsync(GameText::UnlockWhenPlayerRankAbove.Format(level));
}

/// Cards of nobody's, at the parameter levels that a newcomer has.
struct GivenCards : RefCounted, IParameterCalculable {
  Map<int, Ref<Card>> Cards;
  Map<int, Array<Ref<Level>>> Levels;

  const Map<int, Ref<Card>>& GetCards() const override { return Cards; }

 protected:
  Map<int, Array<Ref<Level>>>& ParameterLevelsByCharacter() override { return Levels; }
  const Map<int, Array<Ref<Level>>>& ParameterLevelsByCharacter() const override { return Levels; }
};

}  // namespace

void DeckView::Initialize(bool isEditMode, Ref<const IParameterCalculable> source, bool showEventParameterBonus,
                          Ref<IParameterBonusMaster> otherBonus) {
  _isEditMode = isEditMode;
  _source = std::move(source);
  _showEventParameterBonus = showEventParameterBonus;
  _otherBonus = std::move(otherBonus);
  _event = EventMaster::GetWithinAggregationOrDefault();
  _eventBonus = EventSpecificBonusMaster::GetCurrentBonusMaster();
  _scoreBonuses = SpecialScoreBonuses::OfOpenEvent();

  _eventView->SetData(_eventBonus);
  // This needs _event and _otherBonus to be set already, since it matches views by event type and
  // hands both to the chosen one.
  ConnectSpecificSelectView();
  for (int slot = 0; slot < _cardIcons.Count(); ++slot) {
    // The slot is captured by value, so each handler keeps its own number after the loop has moved
    // on.
    AddSE(_cardIcons[slot]->OnClick()).Subscribe(this, [this, slot] { HandleTap(slot); });
  }
}

void DeckView::InitializeGauge(float maximum, const Array<DeckPowerGauge::ScaleMark>& marks) {
  _gauge->SetScales(maximum, marks);
}

// Cards are looked up by id, so the deck lists ids and the source maps them back. Two cards with
// the same id would share the later one's data. Leaving edit mode also leaves the player's club
// items out of the power.
void DeckView::ShowCards(const Array<Ref<Card>>& cards) {
  const auto given = New<GivenCards>();
  const auto deck = New<Deck>();
  for (const auto& card : cards) {
    given->Cards.Set(card->Id, card);
    deck->CardIds.Add(card->Id);
  }
  _source = given;
  _isEditMode = false;
  _showsGivenCards = true;
  ShowDeck(deck);
}

void DeckView::ShowDeck(Ref<Deck> deck) {
  _deck = std::move(deck);
  // Three cases: the player's own deck has as many slots as their rank allows, given cards open
  // each icon, and another player's deck ends where its card ids end. ShowSlot and HandleTap
  // depend on this count, so it is set before the slots are drawn.
  _usableSlotCount = _isEditMode        ? Player::Cards().GetMaxDeckCardNum()
                     : _showsGivenCards ? _cardIcons.Count()
                                        : _deck->CardIds.Count();
  for (int slot = 0; slot < _cardIcons.Count(); ++slot) ShowSlot(slot);
  ShowPower();
  ShowOtherBonus();
}

void DeckView::ConnectSpecificSelectView() {
  for (const auto& view : _specificSelectViews) {
    // Without an open event every choice is hidden. Hidden views are neither subscribed to nor
    // initialized.
    view->SetActive(_event && _event->Type == view->GetEventType());
    if (!view->IsActiveSelf()) continue;
    view->OnChangeSpecific().Subscribe(this, [this](const Ref<IParameterBonusMaster>& bonus) {
      _otherBonus = bonus;
      // A choice may be reported before the first deck is shown. It is then only stored, and the
      // first ShowDeck uses it.
      if (_deck) ShowDeck(_deck);
    });
    InitializeSpecificSelectViewAsync(view).Forget();
  }
}

// The choice takes the event panel's place, which comes back if the choice has nothing to offer.
Task<> DeckView::InitializeSpecificSelectViewAsync(Ref<EventSpecificSelectView> view) {
  if (_eventPanel) _eventPanel->SetActive(false);
  // Settled holds back a failure, so the event panel can return first if the view has hidden
  // itself. Result then raises the failure.
  const auto initialized = co_await view->InitializeAsync(_event, _otherBonus).Settled();
  if (_eventPanel && !view->IsActiveSelf()) _eventPanel->SetActive(true);
  initialized.Result();
}

// A lock is explained only where one is drawn: a profile draws none, and the player's rank says nothing of the deck of
// someone else.
void DeckView::HandleTap(int slot) {
  // With 6 usable slots, a tap on slot 5 is reported and one on slot 6 counts as locked. Equal
  // symbols for empty and locked mean that no lock is drawn.
  if (slot < _usableSlotCount) {
    _onTapCardIcon.OnNext({_cardIcons[slot], slot});
  } else if (_lockedSymbol != _emptySymbol) {
    ExplainLockedSlotAsync(slot).Forget();
  }
}

void DeckView::ShowSlot(int slot) {
  // A slot beyond the deck's ids yields the default id 0, and an id that the source lacks yields
  // null. Both are drawn as an empty slot.
  const Ref<Card> card = _source->GetCards().GetValueOrDefault(_deck->CardIds.ElementAtOrDefault(slot));
  CardIcon& icon = *_cardIcons[slot];
  icon.SetDataAsync(card).Forget();
  // Given cards show no mark on their empty slots, since there is nothing to add or unlock.
  _emptyMarks[slot]->SetActive(!card && !_showsGivenCards);
  _emptyMarks[slot]->SetIcon(slot < _usableSlotCount ? _emptySymbol : _lockedSymbol);
  // Match effects and score bonuses belong to the main members, so support slots stop here.
  if (!card || slot >= Deck::MainCardInDeckCount) return;

  if (_eventBonus) icon.PlayShinyEffect(_eventBonus->GetMatchType(card->Master()));
  const SpecialScoreBonus bonus = _scoreBonuses.For(card->Id);
  icon.ShowEventSpecialScoreBonus(bonus.Type, bonus.Text);
}

void DeckView::ShowPower() {
  const auto clubItems = _isEditMode ? _deck->GetClubEffectItems().Values() : Array<Ref<ClubItem>>();
  // The event bonus is left out of the sum when the screen did not ask for it, while the chosen
  // set list or boss counts either way.
  const DeckParameterDetail detail =
      _deck->GetParameterDetail(*_source, _showEventParameterBonus ? _eventBonus : nullptr, _otherBonus, clubItems);

  // A special score bonus is enough to show the event objects, even if the event raises no
  // parameter.
  const bool hasEventBonus = (_eventBonus && _eventBonus->HasAnyParameterBonus()) || _scoreBonuses.Any();
  const bool showsEventBonus =
      _showEventParameterBonus && hasEventBonus && EventKind::Of(_event).ShowsParameterBonusOnDeck();
  _powerView->SetData(detail, _showWithoutEvent && showsEventBonus);
  // The gauge is optional and takes the same detail as the power view, so the two agree.
  if (_gauge) _gauge->SetData(detail);
  for (const auto& object : _eventBonusObjects) object->SetActive(showsEventBonus);
}

void DeckView::ShowOtherBonus() {
  // The labels stand inside the objects, so they show only with an owner's name.
  const EventKind* owner = _otherBonus ? EventKind::OwnerOfDeckBonus(*_otherBonus) : nullptr;
  for (const auto& object : _otherBonusObjects) object->SetActive(owner != nullptr);
  if (!owner) return;
  for (const auto& label : _otherBonusLabels) label->SetText(owner->Name());
}

}  // namespace Game
