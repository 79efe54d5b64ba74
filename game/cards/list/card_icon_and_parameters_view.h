#pragma once

#include "engine/scene/component.h"
#include "game/cards/special_score_bonus.h"
#include "shared/objects/card.h"

namespace Game {

/// `<CardIconAndParameters>`: a card with its numbers, each coloured by how it compares with another card's.
class CardIconAndParametersView : public Component {
  COMPONENT(CardIconAndParametersView, Component);

 public:
  /// Either card may be none. Ends when the face is there.
  Task<> SetDataAsync(Ref<Card> card, Ref<Card> compareCard = nullptr, bool ignoreParameterLevel = false,
                      SpecialScoreBonus bonus = {});

 private:
  Ref<CardIcon> _cardIcon;
  Ref<Text> _totalText;
  Array<Ref<Text>> _parameterTexts;
};

}  // namespace Game
