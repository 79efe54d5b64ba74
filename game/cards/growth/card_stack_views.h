#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

class CardStackCountIcon;
class CardTitleView;
class DiffObjectContainer;
class SDCharacter;

/// `<CardStackSteps>`: a step for each stack count, with the member's figure on the one that she has reached.
class CardStackSteps : public Component {
  COMPONENT(CardStackSteps, Component);

 public:
  /// Ends when the figure is there.
  Task<> ShowAsync(const Card& card);
  /// She jumps to the card's new step.
  Task<> AdvanceAsync(Ref<Card> card);

 private:
  void RenderSteps(const Card& card);
  Vector3 FigurePlace(const Card& card) const;

  Array<Ref<DiffObjectContainer>> _steps;
  Ref<SDCharacter> _figure;
};

/// What stacking changes about a card, at one stack count.
class CardStackCardView : public Component {
  COMPONENT(CardStackCardView, Component);

 public:
  /// After the first time, a parameter that has grown counts up to its new value.
  void Render(const Ref<Card>& card, int parameterIndex);

 private:
  Ref<CardStackCountIcon> _stackCountIcon;
  Ref<Text> _parameterText;
  Ref<Text> _passiveSkillLevelText;
  Ref<CardSkillView> _passiveSkillView;

  std::optional<int> _shownParameter;
};

/// A card as it is beside the card one stack further.
class CardStackView : public Component {
  COMPONENT(CardStackView, Component);

 public:
  void Render(const Ref<Card>& card);

 private:
  Ref<CardIcon> _cardIcon;
  Ref<CardTitleView> _titleView;
  Array<Ref<GameObject>> _parameterLabels;
  Ref<CardStackCardView> _beforeView;
  Ref<CardStackCardView> _afterView;
};

}  // namespace Game
