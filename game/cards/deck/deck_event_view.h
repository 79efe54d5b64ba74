#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

class CharacterCell;
struct EventDeckBonusCards;

/// `<DeckEventBonus>`: the characters, attribute, parameter or cards that an event favours. One layout serves every
/// type of event, with the parts that do not apply left hidden.
class DeckEventBonusView : public Component {
  COMPONENT(DeckEventBonusView, Component);

 public:
  /// Without a row it shows what it can of the event that is open.
  void SetData(const Ref<EventSpecificBonusMaster>& bonus);
  void SetData(const Ref<EventMedleySetlistMaster>& setlist);
  void SetCharacters(const Array<int>& characterIds);
  void SetInfoButton(const Ref<EventMaster>& event);
  /// The members and cards that the event favours on its own terms.
  void SetOwnBonusCards(const EventDeckBonusCards& own);

 private:
  void Awake() override;
  Task<> ExplainAsync();

  Array<Ref<GameObject>> _allMatchObjects;
  Ref<CharacterCell> _characterBase;
  OptionalRef<GameObject> _allCharactersMark;
  /// Its parent is shown with it.
  Ref<AttributeIcon> _attributeIcon;
  Ref<Text> _attributeName;
  Ref<GameObject> _parameterObject;
  Array<Ref<GameObject>> _parameterIcons;
  Ref<Button> _infoButton;
  Ref<CardIcon> _cardIconBase;
  Ref<Text> _cautionText;

  Ref<EventMaster> _event;
  Array<Ref<CharacterCell>> _characters;
};

/// `<DeckEvent>`: the open event's bonus, or word that there is no event.
class DeckEventView : public Component {
  COMPONENT(DeckEventView, Component);

 public:
  /// `bonus` may be none.
  void SetData(const Ref<EventSpecificBonusMaster>& bonus);
  void SetData(const Ref<EventMedleySetlistMaster>& setlist);

 private:
  Ref<Text> _outOfEventText;
  Ref<DeckEventBonusView> _bonusView;
};

/// A button that lists the cards which a medley's set list favours.
class DeckEventCardBonusView : public Component {
  COMPONENT(DeckEventCardBonusView, Component);

 public:
  void SetData(const Ref<EventMedleySetlistMaster>& setlist);

 private:
  Ref<Button> _infoButton;
  Subscription _click;
};

}  // namespace Game
