#pragma once

#include "game/live_result/frame/live_result_animation_panel_base.h"
#include "game/live_result/frame/live_result_presenter_base.h"
#include "game/masters/fwd.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/event_data.h"
#include "shared/services/event_growth_service.h"

namespace Shared {
struct LiveFinishRequest;
}

namespace Game {

class EventGrowthMemberDeckEditCell;
class LiveStartGrowthInfo;
class LiveStartInfo;

/// A member of the battle: the trained total against the total of the card at its best.
class LiveResultGrowthUserCard : public Component {
  COMPONENT(LiveResultGrowthUserCard, Component);

 public:
  void SetData(const Ref<Card>& card, int border, const CardIcon::Settings& settings);

 private:
  Ref<CardIcon> _cardIcon;
  Ref<Text> _totalPower;
  Ref<Text> _overwriteBorder;
};

/// Every member of the battle with their parameters and skill.
class GrowthScoreDetailPopup : public ZVNPopupContentBase {
  COMPONENT(GrowthScoreDetailPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<LiveStartGrowthInfo> info);

 private:
  Array<Ref<EventGrowthMemberDeckEditCell>> _cell;
};

/// The battle's score, the run's total, the best score and its rank, and the members against what they may keep.
class LiveResultGrowthScoreView : public LiveResultAnimationPanelBase {
  COMPONENT(LiveResultGrowthScoreView, LiveResultAnimationPanelBase);

 public:
  Task<> AnimateAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request, Ref<EventResponse> response);

 private:
  Ref<Text> _score;
  Ref<Text> _totalScore;
  Ref<Text> _highScore;
  Ref<Text> _rank;
  Ref<Button> _detailButton;
  Array<Ref<LiveResultGrowthUserCard>> _userCards;
};

/// The result of a growth battle, after its win or loss has played: the scores, the enemy's rewards, the best score's
/// rewards, the overwriters that the run gave, and the tips of a lost or a last battle. One scene for each event of
/// the results, in turn.
class LiveResultGrowthScorePresenter : public LiveResultPresenterBase {
  COMPONENT(LiveResultGrowthScorePresenter, LiveResultPresenterBase);

 public:
  /// The scene of the results' event at that index.
  static Task<> LoadSceneAsync(Ref<LiveResultData> data, int eventDataIndex);

  using LiveResultPresenterBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveResultData> data, int eventDataIndex);
  Task<> OpenAsync() override;

  /// A sample of what a run gives, for developers.
  static Ref<CardOverwriteParametersDiff> CreateMockDiff();

 private:
  Task<> InitializeInternalAsync() override;
  Task<> PresentAsync() override;
  void ShowButtons() override;
  Task<> ShowEnemyRewardsAsync();
  Task<> ShowTipsAsync(bool isCleared);

  Ref<EventResponse> Response() const;
  Ref<EventGrowthData> GrowthData() const;
  bool IsLast() const;

  Ref<LiveResultGrowthScoreView> _scoreView;
  int _eventDataIndex = 0;
};

}  // namespace Game
