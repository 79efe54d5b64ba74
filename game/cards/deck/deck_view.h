#pragma once

#include "engine/reactive/subject.h"
#include "game/cards/deck/deck_power_view.h"
#include "game/cards/special_score_bonus.h"
#include "shared/objects/deck.h"

namespace Engine {
class Icon;
}

namespace Game {

class DeckEventView;
class EventSpecificSelectView;

/// A tap on a slot of a deck.
struct DeckSlotTap {
  Ref<CardIcon> Icon;
  int Index = 0;
};

/// `<DeckView>`: one deck's cards and power, with the open event's bonus. Its children follow the power's buttons.
class DeckView : public Component {
  COMPONENT(DeckView, Component);

 public:
  /// Once, before the first deck. In edit mode the deck is the player's own: it has as many slots as their rank allows,
  /// and their club items count. `otherBonus` is a raid boss, a medley's set list or none.
  void Initialize(bool isEditMode, Ref<const IParameterCalculable> source, bool showEventParameterBonus,
                  Ref<IParameterBonusMaster> otherBonus = nullptr);
  void InitializeGauge(float maximum, const Array<DeckPowerGauge::ScaleMark>& marks);
  void ShowDeck(Ref<Deck> deck);
  /// Cards that are not the player's, such as a story live's fixed unit, at full strength. No slot is locked.
  void ShowCards(const Array<Ref<Card>>& cards);
  void HideDetailWindow() { _powerView->HideDetailWindow(); }

  /// The deck last shown.
  const Ref<Deck>& CurrentDecks() const { return _deck; }
  const Array<Ref<CardIcon>>& CardIcons() const { return _cardIcons; }
  /// A locked slot explains itself instead.
  Observable<DeckSlotTap> OnTapCardIcon() const { return _onTapCardIcon; }

 private:
  void ConnectSpecificSelectView();
  Task<> InitializeSpecificSelectViewAsync(Ref<EventSpecificSelectView> view);
  void HandleTap(int slot);
  void ShowSlot(int slot);
  void ShowPower();
  void ShowOtherBonus();

  Array<Ref<CardIcon>> _cardIcons;
  Array<Ref<Icon>> _emptyMarks;
  std::string _emptySymbol = "add";
  std::string _lockedSymbol = "lock";
  Ref<DeckEventView> _eventView;
  /// The panel of the event's bonus, in whose place a choice of set list or boss shows.
  OptionalRef<GameObject> _eventPanel;
  Ref<DeckPowerView> _powerView;
  OptionalRef<DeckPowerGauge> _gauge;
  bool _showWithoutEvent = false;
  Array<Ref<EventSpecificSelectView>> _specificSelectViews;
  Array<Ref<GameObject>> _eventBonusObjects;
  Array<Ref<GameObject>> _otherBonusObjects;
  Array<Ref<Text>> _otherBonusLabels;

  bool _isEditMode = false;
  bool _showsGivenCards = false;
  Ref<const IParameterCalculable> _source;
  bool _showEventParameterBonus = false;
  Ref<EventMaster> _event;
  Ref<EventSpecificBonusMaster> _eventBonus;
  SpecialScoreBonuses _scoreBonuses;
  Ref<IParameterBonusMaster> _otherBonus;
  int _usableSlotCount = 0;
  Ref<Deck> _deck;
  Subject<DeckSlotTap> _onTapCardIcon;
};

}  // namespace Game
