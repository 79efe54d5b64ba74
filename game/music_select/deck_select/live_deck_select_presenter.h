#pragma once

#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ChartInfoView;
class DeckSelector;
class LiveDeckSelectSaveData;
class LiveStartInfo;
class PreLiveModule;
template <class... Arguments>
class Destination;
struct LiveStartStockInfo;

/// The last screen before a solo live. It completes the start info with the deck, the cost and the assists.
class LiveDeckSelectPresenter : public StandardSceneBase {
  COMPONENT(LiveDeckSelectPresenter, StandardSceneBase);

 public:
  MARKS(BGM{}, NeedsContext{});

  /// The start info has its charts and its mode.
  static Task<> LoadAsync(Ref<LiveStartInfo> startInfo);

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  Task<> FinishOpenAsync() override;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }

  std::string SceneTitle() const;
  bool ForcesAssistOff() const;
  void ShowTitle();
  void ChooseDeck(int deckId);
  /// The song of the live, in place of the scene's music.
  void PlayPreview();
  void ConnectControls();

  Task<> RecoverVoltageAsync();
  Task<bool> ConfirmStartAsync();
  Task<> StartAsync();
  Task<> StartTrainingAsync();
  Task<> PrepareLiveAsync();
  Task<> OpenLiveAsync(Destination<Ref<LiveStartInfo>> live, Ref<LiveStartInfo> info);

  Module<PreLiveModule, SlotPolicy::ForceUnload> _preLiveModule;
  Ref<ChartInfoView> _chartInfoView;
  Ref<DeckSelector> _deckView;
  Ref<Text> _deckName;
  Ref<Button> _startTrainingButton;

  Ref<LiveStartInfo> _startInfo;
  Ref<LiveStartStockInfo> _stockUseInfo;
  Ref<LiveDeckSelectSaveData> _saveData;
};

}  // namespace Game
