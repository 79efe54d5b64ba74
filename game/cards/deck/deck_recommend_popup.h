#pragma once

#include "engine/reactive/subject.h"
#include "game/cards/deck/deck_recommender.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// Asks what a deck should be good at, and proposes one. Saving it is the listener's business.
class DeckRecommendPopup : public ZVNPopupContentBase {
  COMPONENT(DeckRecommendPopup, ZVNPopupContentBase);

 public:
  using SortOrder = DeckRecommender::SortOrder;

  Task<> ShowAsync() override;
  /// The proposed card ids, slot by slot, on OK.
  Observable<Array<int>> OnDecide() const { return _onDecide; }

 private:
  void OfferUnitsAndAttributes();
  DeckRecommender::Wishes ReadWishes() const;

  /// By `SortOrder`.
  Array<Ref<Toggle>> _priorityToggles;
  // The first of each group asks for nothing. The other units and attributes are named by their ids.
  Array<Ref<Toggle>> _unitToggles;
  Array<Ref<Toggle>> _attributeToggles;
  Array<Ref<Toggle>> _parameterToggles;
  Ref<Toggle> _unitToggleBase;
  Ref<Toggle> _attributeToggleBase;

  Subject<Array<int>> _onDecide;
};

}  // namespace Game
