#pragma once

#include "game/cards/deck/deck_power_view.h"
#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class CardIcon;
class ChartInfoView;
class LiveStartAllStarDeckInfoBase;
class LiveStartInfo;
class LiveStartRaidAllStarInfo;
class LiveStartTowerInfo;
class PreLiveModule;
class Swapper;
class TowerBonusView;

/// The sixteen slots of an all-star deck before its live: a slot's card is changed in the card select, two slots are
/// swapped, or the whole deck becomes the recommended one; the gauge shows the deck's power against the mode's marks.
class AllStarUnitDeckSelectBase : public StandardSceneBase {
  COMPONENT(AllStarUnitDeckSelectBase, StandardSceneBase);

 public:
  MARKS(BGM{}, NeedsContext{});

  using Base::InitializeAsync;
  virtual Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  Task<> FinishOpenAsync() override;

 protected:
  virtual Ref<LiveStartAllStarDeckInfoBase> AllStarDeckInfo() const = 0;
  virtual Task<> LoadSceneDeckCardSelectAsync(int slotIndex) = 0;

  void SetGaugeScales(float maximum, const Array<DeckPowerGauge::ScaleMark>& marks);

  Ref<TowerBonusView> _bonusView;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }

  Task<> TapSlotAsync(int slotIndex);
  Task<> SwapAsync(int first, int second);
  Task<> RecommendAsync();
  Task<> ShowClubItemsAsync();
  Task<> StartAsync();
  void RenderCards();
  void RenderGauges(const LiveStartAllStarDeckInfoBase& deck);

  Module<PreLiveModule, SlotPolicy::ForceUnload> _preLiveModule;
  Ref<Button> _recommendButton;
  Ref<Swapper> _swapper;
  Array<Ref<CardIcon>> _mainCards;
  Ref<DeckPowerGauge> _gaugeView;
  Ref<Text> _deckPowerText;
  Ref<Button> _clubDetailButton;
  Ref<ChartInfoView> _chartInfoView;

  Ref<LiveStartInfo> _startInfo;
  Ref<MusicMaster> _previewMusic;
};

/// Before a tower floor's live: the tower's deck, its bonuses, and the power that the floor's target asks for.
class TowerDeckSelectPresenter : public AllStarUnitDeckSelectBase {
  COMPONENT(TowerDeckSelectPresenter, AllStarUnitDeckSelectBase);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo) override;

  /// Where the target's power stands: at five sevenths of the gauge, whose maximum follows from the floor's target.
  static float GaugeMaximum(int floorTargetScore, int targetScoreAt150000);

 private:
  Ref<LiveStartAllStarDeckInfoBase> AllStarDeckInfo() const override;
  Task<> LoadSceneDeckCardSelectAsync(int slotIndex) override;

  Ref<LiveStartTowerInfo> _towerInfo;
};

/// Before a raid boss fought with the event's all-star deck: the boss's bonus cards, and the ranks' marks.
class RaidAllStarUnitDeckSelectPresenter : public AllStarUnitDeckSelectBase {
  COMPONENT(RaidAllStarUnitDeckSelectPresenter, AllStarUnitDeckSelectBase);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo) override;

 private:
  Ref<LiveStartAllStarDeckInfoBase> AllStarDeckInfo() const override;
  Task<> LoadSceneDeckCardSelectAsync(int slotIndex) override;

  Ref<LiveStartRaidAllStarInfo> _raidInfo;
};

}  // namespace Game
