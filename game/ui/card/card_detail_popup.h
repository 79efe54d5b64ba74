#pragma once

#include "engine/reactive/subject.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/card.h"

namespace Game {

class CardIllustView;
class CardParameterView;

/// `<CardDetailPopupView>`: a card's illustration beside its parameters and skills.
class CardDetailPopupView : public Component {
  COMPONENT(CardDetailPopupView, Component);

 public:
  /// The card's base values. Switching the illustration changes `card`, so give it one that may be altered.
  void Render(Ref<Card> card);
  /// The values that the card has in an event.
  void Render(Ref<Card> card, const Array<int>& parameters, std::optional<int> skillId);
  Observable<Ref<Card>> OnIllustChanged() const { return _illustChanges; }

 private:
  void Awake() override;
  void ShowCard(Ref<Card> card, std::optional<int> skillId);
  void SwitchIllust();

  Ref<CardParameterView> _parameterView;
  Ref<CardSkillView> _skillView;
  Ref<CardSkillView> _passiveSkillView;
  Ref<CardIllustView> _illustView;
  Ref<Button> _illustChangeButton;
  Ref<Text> _warningText;
  bool _excludeMaxLimitBreak = false;

  Ref<Card> _card;
  Subject<Ref<Card>> _illustChanges;
};

/// A card that is not the player's own, with a way to find out where to get it.
class CardDetailPopup : public ZVNPopupContentBase {
  COMPONENT(CardDetailPopup, ZVNPopupContentBase);

 public:
  /// Leaves for the detail scene of `ownedCard`, or without one shows the card of that id fully grown.
  static Task<> OpenDetailAsync(int cardId, Ref<Card> ownedCard);

  Task<> ShowAsync(Ref<Card> card);
  Task<> ShowAsync(Ref<Card> card, Array<int> parameters, std::optional<int> overwriteSkillId);

 private:
  Task<> OpenAsync(Ref<CardMaster> card);

  Ref<CardDetailPopupView> _view;
};

}  // namespace Game
