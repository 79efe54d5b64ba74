#pragma once

#include "game/scaffold/standard_scene_base.h"

namespace Game {

class DJSimulatorSaveData;
class DeckSelector;
class ImageListView;
class LiveDeckSelectSaveData;
class LoopText;
class PreLiveModule;
struct DJSimulatorSetlistMaster;

/// Reports the run that the record holds open, a run that was never ended, and closes the record. A run that the
/// server refuses is closed as well.
Task<> ReportOpenRunAsync(Ref<DJSimulatorSaveData> record);

/// The fixed set list of a run: its name, its songs' jackets, and a button that lists them.
class DJSimulatorSetlistView : public Component {
  COMPONENT(DJSimulatorSetlistView, Component);

 public:
  /// Fills the panel and shows it.
  void Render(Ref<DJSimulatorSetlistMaster> setlist);

 private:
  Ref<LoopText> _title;
  Ref<ImageListView> _jackets;
  Ref<Button> _confirmButton;
  Ref<DJSimulatorSetlistMaster> _setlist;
  bool _isWired = false;
};

/// "MIXHOUR": the deck and the voltage of a DJ simulator run, and its start. The server opens the run.
class DJSimulatorDeckSelectPresenter : public StandardSceneBase {
  COMPONENT(DJSimulatorDeckSelectPresenter, StandardSceneBase);

 public:
  /// No set list for a free mix.
  static Task<> LoadAsync(Ref<DJSimulatorSetlistMaster> setlist);

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<DJSimulatorSetlistMaster> setlist);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }

  void ChooseDeck(int deckId);
  void ConnectControls();
  Task<> RecoverVoltageAsync();
  /// Once at a time.
  Task<> StartAsync();
  Task<> StartRunAsync();
  Task<> OpenRunAsync();

  Module<PreLiveModule, SlotPolicy::ForceUnload> _preLiveModule;
  Ref<DeckSelector> _deckView;
  Ref<Text> _deckName;
  Ref<DJSimulatorSetlistView> _setlistView;

  Ref<DJSimulatorSetlistMaster> _setlist;
  Ref<LiveDeckSelectSaveData> _saveData;
  bool _isStarting = false;
};

}  // namespace Game
