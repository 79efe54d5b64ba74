#pragma once

#include "engine/animation/tween.h"
#include "game/live_result/frame/live_result_animation_panel_base.h"
#include "game/masters/fwd.h"

namespace Game {

class LiveResultData;
struct RunSummary;
class MedleyChartView;

/// The songs of a medley, or the charts of a graded run that is over.
class LiveResultMedleyView : public LiveResultAnimationPanelBase {
  COMPONENT(LiveResultMedleyView, LiveResultAnimationPanelBase);

 public:
  Task<> AnimateAsync(const LiveResultData& data);
  /// A run's charts, its secret ones hidden.
  Task<> AnimateAsync(const RunSummary& run);

 private:
  Task<> ShowChartsAsync(Array<Ref<ChartMaster>> charts, Array<bool> areSecret);

  Array<Ref<MedleyChartView>> _chartViews;
};

/// The song's rating and the player's, each with what the live has added.
class LiveResultRatingView : public LiveResultAnimationPanelBase {
  COMPONENT(LiveResultRatingView, LiveResultAnimationPanelBase);

 public:
  Task<> AnimateAsync(const LiveResultData& data);

 private:
  Ref<Text> _musicCurrent;
  Ref<Text> _musicDiff;
  Ref<Text> _totalCurrent;
  Ref<Text> _totalDiff;
};

/// The score scene's own buttons, which are hidden until its presentation is over.
class LiveResultScoreButtonsView : public Component {
  COMPONENT(LiveResultScoreButtonsView, Component);

 public:
  void Initialize(bool isMulti, const LiveResultData& data);
  Tween ShowAsync();

  Observable<> OnClickAchieveButton() const;
  Observable<> OnShare() const;
  Observable<> OnMultiScore() const;
  Observable<> OnSaveMedley() const;
  Observable<> OnDanDetail() const;

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _achieveButton;
  Ref<Button> _shareButton;
  Ref<Button> _multiScoreButton;
  Ref<Button> _saveMedleyButton;
  Ref<Button> _showDanDetailButton;
};

}  // namespace Game
