#pragma once

#include <functional>

#include "game/cards/special_score_bonus.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

/// How one screen's card list looks and what may be tapped in it. Kept by the scene's initializer, it also brings the
/// list back to where it was.
struct CardListContext : RefCounted {
  using Predicate = std::function<bool(const Ref<Card>&)>;

  /// The list sets its `ParameterType` to the sort key.
  CardIcon::Settings IconSettings;
  Predicate IsSelectable = [](const Ref<Card>&) { return true; };
  /// The cards that match it shine.
  Ref<Game::EventSpecificBonusMaster> EventSpecificBonusMaster;
  /// Decides the shine when there is no bonus master.
  std::function<SpecificBonusMatchType(const Ref<Card>&)> IsSpecialSpecificBonus;
  std::function<SpecialScoreBonus(const Ref<Card>&)> DisplaySpecialScoreBonus;
  Ref<Card> SelectingCard;
  float ScrollPosition = 0;
  /// A filter of the screen's own. With it the list shows a toggle, whose state it may read in `SpecificToggle`.
  Predicate SpecificFilter;
  bool SpecificToggle = false;

  /// Shows a card in an icon as this list does.
  void Draw(const Ref<Card>& card, CardIcon& icon) const;
};

/// A card in a list whose context is a `CardListContext` or derives from it.
template <class TContext>
class CardListCellBase : public SelectableListItemViewBase<Ref<Card>, Ref<TContext>> {
  GENERIC_COMPONENT(CardListCellBase, (SelectableListItemViewBase<Ref<Card>, Ref<TContext>>), _cardIcon);

 public:
  void UpdateData(const Ref<Card>& card) override { this->Context()->Draw(card, *_cardIcon); }
  Observable<> OnSelected() const override { return _cardIcon->OnClick(); }

 protected:
  Ref<CardIcon> _cardIcon;
};

/// The cell of `CardListView`.
class CardListCell : public CardListCellBase<CardListContext> {
  COMPONENT(CardListCell, CardListCellBase);
};

}  // namespace Game
