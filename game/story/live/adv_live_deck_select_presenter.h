#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ChartInfoView;
class DeckSelector;
class LiveDeckSelectSaveData;
class LiveStartInfo;

/// The unit of a story's live: the story's own cards, whichever deck page is chosen, the song's panel, the settings
/// and full auto, which the story may lock on. The start spends nothing and asks nothing.
class ADVLiveDeckSelectPresenter : public StandardSceneBase {
  COMPONENT(ADVLiveDeckSelectPresenter, StandardSceneBase);

 public:
  MARKS(BGM{}, NeedsContext{});

  using Base::InitializeAsync;
  /// The start info carries the story's live.
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  Task<> FinishOpenAsync() override;
  Ref<LiveStartInfo> StartInfo() const { return _startInfo; }

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }

  void ConnectAuto();
  void ShowFullAuto();
  Task<> EditOptionsAsync();
  Task<> StartAsync();

  Ref<Button> _startButton;
  Ref<DeckSelector> _deckSelector;
  Ref<Text> _deckName;
  Ref<ChartInfoView> _chartInfoView;
  Ref<Button> _optionButton;
  Ref<Toggle> _autoToggle;
  Ref<Button> _autoButton;
  Ref<GameObject> _autoCover;

  Ref<LiveStartInfo> _startInfo;
  Ref<LiveDeckSelectSaveData> _saveData;
};

}  // namespace Game
