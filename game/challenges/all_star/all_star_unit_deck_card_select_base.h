#pragma once

#include "game/cards/list/card_slot_select_base.h"

namespace Game {

class LiveStartAllStarDeckInfoBase;
class LiveStartRaidAllStarInfo;
class LiveStartTowerInfo;

/// Picks the card of one slot of an all-star deck. The cards of the other slots are listed but cannot be picked.
class AllStarUnitDeckCardSelectBase : public CardSlotSelectBase {
  COMPONENT(AllStarUnitDeckCardSelectBase, CardSlotSelectBase);

 protected:
  Task<> InitializeAsync(Ref<LiveStartAllStarDeckInfoBase> deck, int slotIndex);
  virtual Array<Ref<Card>> GetUsableCards() const = 0;

 private:
  Task<> KeepAsync(Ref<Card> picked) override;

  Ref<LiveStartAllStarDeckInfoBase> _deck;
  int _slotIndex = 0;
};

/// A slot of a tower's deck: only the cards that the tower admits.
class TowerDeckCardSelectPresenter : public AllStarUnitDeckCardSelectBase {
  COMPONENT(TowerDeckCardSelectPresenter, AllStarUnitDeckCardSelectBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartTowerInfo> towerInfo, int slotIndex);

 private:
  Array<Ref<Card>> GetUsableCards() const override;

  Ref<LiveStartTowerInfo> _towerInfo;
};

/// A slot of a raid event's all-star deck: any card.
class RaidAllStarDeckCardSelectPresenter : public AllStarUnitDeckCardSelectBase {
  COMPONENT(RaidAllStarDeckCardSelectPresenter, AllStarUnitDeckCardSelectBase);

 public:
  MARKS(BGM{}, NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartRaidAllStarInfo> raidInfo, int slotIndex);

 private:
  Array<Ref<Card>> GetUsableCards() const override;
};

}  // namespace Game
