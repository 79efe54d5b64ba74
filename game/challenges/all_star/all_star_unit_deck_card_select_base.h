#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "shared/objects/card.h"

namespace Game {

class CardIconAndParametersView;
class CardListView;
class LiveStartAllStarDeckInfoBase;
class LiveStartRaidAllStarInfo;
class LiveStartTowerInfo;

/// Picks the card of one slot of an all-star deck. The cards of the other slots are listed but cannot be picked;
/// deciding without a pick empties the slot, and deciding on the slot's own card changes nothing.
class AllStarUnitDeckCardSelectBase : public StandardSceneBase {
  COMPONENT(AllStarUnitDeckCardSelectBase, StandardSceneBase);

 protected:
  Task<> InitializeAsync(Ref<LiveStartAllStarDeckInfoBase> deck, int slotIndex);
  virtual Array<Ref<Card>> GetUsableCards() const = 0;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  void Pick(const Ref<Card>& card);
  Task<> DecideAsync();

  Ref<CardIconAndParametersView> _beforeCardView;
  Ref<CardIconAndParametersView> _afterCardView;
  Ref<CardListView> _listView;
  Ref<Button> _decideButton;

  Ref<LiveStartAllStarDeckInfoBase> _deck;
  int _slotIndex = 0;
  Ref<Card> _beforeCard;
  Ref<Card> _afterCard;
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
