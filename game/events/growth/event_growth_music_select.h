/*
 * Holds the three scenes of a growth battle: song choice, member confirmation, and the live
 * itself. The first starts from an enemy id and a set of members, the other two from the
 * LiveStartInfo that the scene before hands on. Each is set up through its own InitializeAsync
 * overload, and keeps what it was given for the handlers that run later.
 */
#pragma once

#include "game/app/startup/application_manager.h"
#include "game/scaffold/standard_scene_base.h"
#include "pumice/scene/module_base.h"
#include "shared/services/event_growth_service.h"

namespace Game {

class CardIcon;
class ChartInfoView;
class ChartModel;
class DeckPowerGauge;
class LiveMainPresenter;
class LiveStartGrowthInfo;
class LiveStartInfo;
class MusicDetailWindowView;
class MusicSelectModule;
class PreLiveModule;
class Swapper;

/// The song of a battle on the growth board.
class EventGrowthMusicSelectPresenter : public StandardSceneBase {
  COMPONENT(EventGrowthMusicSelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  using Base::InitializeAsync;
  // The using-declaration above matters: without it, this overload would hide those of the base.
  Task<> InitializeAsync(Ref<EventMaster> eventMaster, int battleEnemyId, Array<Ref<GrowthMember>> members);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  Task<> DecideAsync(Ref<ChartModel> chart);

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MusicDetailWindowView> _detailWindow;

  Ref<EventMaster> _eventMaster;
  int _battleEnemyId = 0;
  // Handed as they are to each start info that DecideAsync builds.
  Array<Ref<GrowthMember>> _members;
};

/// The battle's trained members against the score to beat; they can be reordered but not exchanged.
class EventGrowthLiveDeckSelectPresenter : public StandardSceneBase {
  COMPONENT(EventGrowthLiveDeckSelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo, Ref<EventMaster> eventMaster);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  void RenderCards();
  void RenderGauge();
  Task<> TapMemberAsync(int index);
  Task<> SwapAsync(int first, int second);
  Task<> StartAsync();

  Module<PreLiveModule, SlotPolicy::ForceUnload> _preLiveModule;
  // Place i here stands for place i in the battle's Cards(), for drawing, tapping and swapping
  // alike.
  Array<Ref<CardIcon>> _cardIcons;
  Ref<ChartInfoView> _chartInfoView;
  Ref<DeckPowerGauge> _gaugeView;
  Ref<Button> _clubDetailButton;
  // Filled by position from the battle's parameters; the longer of the two lists is cut short.
  Array<Ref<Text>> _paramTexts;
  Ref<Text> _totalParamText;
  Ref<Text> _targetScoreText;
  Ref<Swapper> _swapper;

  // Shared with the live: StartAsync completes it and passes the same object on.
  Ref<LiveStartInfo> _startInfo;
  /// The battle of the live's mode.
  Ref<LiveStartGrowthInfo> _growthInfo;
  Ref<EventMaster> _eventMaster;
};

/// A battle of the growth board: the enemy's score to beat is shown, and then the live plays.
class GrowthLivePresenter : public ModuleBase {
  COMPONENT(GrowthLivePresenter, ModuleBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{}, Uninterruptible{});

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;
  Task<> ShowTargetScoreAsync(int score);

 private:
  Ref<LiveMainPresenter> _mainModule;
  Ref<GameObject> _targetScoreTicker;
  Ref<Text> _targetScoreText;
  Ref<LiveStartInfo> _startInfo;
  // Stays zero until InitializeAsync has had the live's mode start the play.
  std::int64_t _playId = 0;
};

}  // namespace Game
