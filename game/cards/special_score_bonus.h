#pragma once

#include "engine/core/map.h"
#include "game/prelude.h"
#include "shared/enums/event_enums.h"

namespace Game {

/// The label that an event puts on a card's icon. Without a text there is none.
struct SpecialScoreBonus {
  EventType Type = EventType::None;
  std::string Text;
};

/// The labels of the event that is open for play when this is made.
class SpecialScoreBonuses {
 public:
  static SpecialScoreBonuses OfOpenEvent();

  bool Any() const { return !_texts.IsEmpty(); }
  SpecialScoreBonus For(int cardId) const { return {_eventType, _texts.GetValueOrDefault(cardId)}; }

 private:
  EventType _eventType = EventType::None;
  Map<int, std::string> _texts;
};

}  // namespace Game
