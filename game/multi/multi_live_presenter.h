#pragma once

#include "engine/render/canvas_group.h"
#include "game/app/startup/application_manager.h"
#include "game/live/pause/pause_manager.h"
#include "pumice/scene/module_base.h"
#include "shared/objects/room.h"

namespace Game {

class LiveMainPresenter;
class LiveStartInfo;
class MultiConnectionHolderModule;
class MultiTicker;
class ScoreView;

/// One member's panel in a room's live: name, score, rank and fever.
class MultiPlayerScoreView : public Component {
  COMPONENT(MultiPlayerScoreView, Component);

 public:
  static constexpr float PositionY = -70;

  void SetUser(const std::string& name, Color color, bool isBattle);
  void SetScore(int score);
  int Score() const { return _score; }
  int Rank() const { return _rank; }
  void SetRank(int rank);
  void PlayFeverAvailable();
  void PlayFever();
  void StopAnimation();

 private:
  /// Glides to its rank's row, the same share of the way in the same time whatever the frame rate.
  void Update() override;

  Ref<Image> _nameBar;
  Ref<Text> _nameText;
  Ref<Text> _scoreText;
  /// The rank badge, shown only in battle rooms.
  Ref<Image> _rankIcon;
  /// A badge's picture for each rank from the top.
  Array<Ref<Sprite>> _rankSprites;
  Ref<GameObject> _feverReady;
  Ref<GameObject> _feverActive;
  int _score = 0;
  int _rank = 0;
  bool _isPlaced = false;
  float _firstRowY = 0;
};

/// A room's live cannot be paused. A lost connection stops it and offers to go on alone or to give up.
class MultiPauseManager : public PauseManagerBase {
 public:
  explicit MultiPauseManager(Ref<MultiConnectionHolderModule> holder);

 private:
  Task<> InterruptAsync();

  Weak<MultiConnectionHolderModule> _holder;
  Subscription _interruption;
};

/// A live played by the members of a room together, each seeing the others' scores.
class MultiLivePresenter : public ModuleBase {
  COMPONENT(MultiLivePresenter, ModuleBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{}, Uninterruptible{});

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  /// Tells the room that the player is ready.
  Task<> FinishOpenAsync() override;
  Task<> ShowTargetScoreAsync(int score);

 private:
  Task<> StartAsync(Ref<MultiLiveStartResponse> start);
  void ShowMemberScore(std::int64_t userId, int score);
  /// The panels give way to a skill's cut-in, which comes in where they stand.
  void Update() override;

  Ref<Canvas> _canvas;
  Array<Ref<MultiPlayerScoreView>> _scoreViews;
  /// Over the panels.
  Ref<CanvasGroup> _scoreGroup;
  Ref<MultiTicker> _awaitingTicker;
  Ref<MultiTicker> _targetScoreTicker;
  Ref<LiveMainPresenter> _mainModule;
  Module<MultiConnectionHolderModule> _holder;

  Ref<LiveStartInfo> _startInfo;
  Ref<ScoreView> _scoreView;
  int _targetScore = 0;
  /// By user id: the seat and its panel.
  Map<std::int64_t, std::pair<int, Ref<MultiPlayerScoreView>>> _members;
  bool _isStarted = false;
};

}  // namespace Game
