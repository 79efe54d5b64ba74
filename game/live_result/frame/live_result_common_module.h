#pragma once

#include "game/app/modules/fade_module_base.h"
#include "shared/enums/live_enums.h"

namespace Game {

class ChartInfoView;
class LiveResultData;

/// What all result scenes show around their own content: the chart, the rank, and the buttons that go on or leave.
class LiveResultCommonModule : public FadeModuleBase {
  COMPONENT(LiveResultCommonModule, FadeModuleBase);

 public:
  /// Prepares the frame for one more scene, and takes the next button away until `ShowNextAsync`.
  void SetData(const LiveResultData& data);
  /// Gives the next button to `action`, in place of whoever had it.
  void OnTapNext(std::function<Task<>()> action) { _nextAction = std::move(action); }
  Task<> ShowNextAsync();

  /// With `isMulti` the rank is the room's; with `isGradeTotal`, the mark of a whole run that the live ended, passed
  /// when the run kept some life (`LiveMode::Run`).
  void ShowScoreRank(const LiveResultData& data, ScoreViewType viewType, bool isMulti, bool isGradeTotal);
  /// In a room, the player's rank and the room's side by side.
  void ShowMiniScoreRank(const LiveResultData& data);
  Task<> PlayFullComboAnimationAsync();
  void ToggleChartInfoView(bool isShown);
  const Ref<Camera>& ClubCamera() const { return _clubCamera; }

  // The rewards for numbers of clears. Without any they end at once.
  static Task<> ShowMedleyAchievePopupAsync(const LiveResultData& data);
  /// Also stores the run's records.
  static Task<> ShowDJSimulatorAchievePopupAsync(const LiveResultData& data);

  // The way out, in live_result_common_module_leaving.cpp.
  /// Ends the chain: the next button leads to the recommendations or straight back, or gives way to the leave buttons.
  void ShowBackButtons(const Ref<LiveResultData>& data);
  /// Returns to where the live was chosen, or failing that goes home.
  static Task<> BackSceneAsync(Ref<LiveResultData> data);

  /// The recommendations may have left a preview playing.
  bool IsPlayDefaultBGM = false;

 private:
  void Awake() override;
  void OnDestroy() override;
  void SetBackButtonListener(const Ref<LiveResultData>& data);
  void SetHomeButtonListener(const Ref<LiveResultData>& data);
  void SetEventButtonListener(const Ref<LiveResultData>& data);
  Task<> GoHomeAsync(Ref<LiveResultData> data);
  Task<> ShowHomeBadgeAsync();

  Ref<Camera> _clubCamera;
  Ref<ChartInfoView> _info;
  Ref<GameObject> _scoreRank;
  Ref<RankIcon> _scoreRankIcon;
  Ref<Image> _scoreRankGlow;
  Ref<GameObject> _scoreRankBurst;
  Ref<ParticleSystem> _scoreRankParticle;
  Ref<GameObject> _roomRankMark;
  Ref<GameObject> _miniScoreRanks;
  Ref<RankIcon> _soloScoreRankIconMini;
  Ref<RankIcon> _multiScoreRankIconMini;
  Ref<Animation> _fullComboAnimation;
  Ref<GameObject> _fullComboIcon;
  Ref<GameObject> _assistMark;

  Ref<Button> _nextButton;
  Ref<CanvasGroup> _nextButtonGroup;
  Ref<Button> _backButton;
  Ref<Button> _homeButton;
  Ref<GameObject> _homeNewBadge;
  Ref<Button> _eventButton;
  std::function<Task<>()> _nextAction;
  /// Asked as the results open, once the live may have opened new scenes in the town.
  Task<bool> _townHasNew;
};

}  // namespace Game
