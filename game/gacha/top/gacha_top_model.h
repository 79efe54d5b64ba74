#pragma once

#include "engine/reactive/subject.h"
#include "game/masters/gacha/gacha_master.h"
#include "shared/services/gacha_service.h"

namespace Game {

/// What the gacha top shows: the gachas on offer, the one selected, the card behind it and the select-bonus counts.
class GachaTopModel : public RefCounted {
 public:
  /// Opens on a free draw, an audition still to play, or a gacha not yet looked at, unless
  /// `forceSelectLastCheckedGachaIndex` asks for the one looked at last; else on the first.
  GachaTopModel(const Ref<Shared::GachaStatus>& status, bool forceSelectLastCheckedGachaIndex);

  Array<Ref<GachaMaster>> GachaMasters;
  ReactiveProperty<Ref<GachaMaster>> SelectedGachaMaster;
  ReactiveProperty<Ref<Shared::Card>> ShowCard;
  ReactiveProperty<bool> IsLive2DMode;

  /// -1 while nothing is selected.
  int SelectedGachaIndex() const;
  /// Throws for an index outside the list.
  void SetSelectedGachaIndex(int index);

  /// The gacha's pick-ups, or a random few of its best cards for a gacha without them; empty when there are none.
  Array<Ref<CardMaster>> PickupCards();
  bool HasPickupCard() { return !PickupCards().IsEmpty(); }
  bool HasSpecificBG() const;
  /// The status's own counts: a claim changes them there too.
  const Map<int, int>& SelectBonusDict() const { return _status->SelectBonusCounts; }

  /// The shown card's next illustration, or after its last (or always, when forced) the next pick-up card.
  Ref<Shared::Card> GetPickupNextIllustOrCard(bool forceNextCard);
  void UpdateSelectBonus(int gachaId, int selectBonusCount) {
    _status->SelectBonusCounts.Set(gachaId, selectBonusCount);
  }

 private:
  Array<Ref<CardMaster>> GetRandomOtherCardsFromConstant(const Ref<GachaMaster>& gacha);
  void OnSelected();

  Ref<Shared::GachaStatus> _status;
  Map<int, Array<Ref<CardMaster>>> _cachedRandomOtherCardsDict;
  Subscription _selection;
};

}  // namespace Game
