/*
 * Fills what stands around the score: the list of charts, the ratings and the row of buttons.
 * Medleys and runs enter the chart list by separate overloads that meet in one loop. The button
 * row settles at initialization which buttons are visible, and stays locked until it is told to
 * show itself.
 */
#include "game/live_result/score/live_result_side_views.h"

#include "game/app/extensions/text_extensions.h"
#include "game/app/modules/fade_module_base.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"
#include "game/live/live_mode.h"
#include "game/live/live_result_data.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/music/medley_chart_view.h"

namespace Game {
namespace {

void ShowRating(const Ref<Text>& current, const Ref<Text>& difference, int now, int before) {
  SetInt(current, now);
  // The plus sign is fixed text: 1520 after 1500 reads "(+20)", and no change reads "(+0)".
  difference->SetText(Format("(+{0})", now - before));
}

}  // namespace

REGISTER(LiveResultMedleyView, _chartViews);
REGISTER(LiveResultRatingView, _musicCurrent, _musicDiff, _totalCurrent, _totalDiff);
REGISTER(LiveResultScoreButtonsView, _canvasGroup, _achieveButton, _shareButton, _multiScoreButton, _saveMedleyButton,
         _showDanDetailButton);

Task<> LiveResultMedleyView::AnimateAsync(const LiveResultData& data) {
  // The empty list makes every lookup of a secret flag fall back to false, so no song of a medley
  // is hidden.
  return ShowChartsAsync(data.LiveStartInfo->ChartMasters(), {});
}

Task<> LiveResultMedleyView::AnimateAsync(const RunSummary& run) { return ShowChartsAsync(run.Charts, run.AreSecret); }

// Takes the arrays by value, because the coroutine must own them while the loads, which refer to
// them, are still running.
Task<> LiveResultMedleyView::ShowChartsAsync(Array<Ref<ChartMaster>> charts, Array<bool> areSecret) {
  co_await WhenAll(_chartViews.SelectIndexed([&](const auto& view, int index) {
    // Views without a chart are switched off: with five views and three charts, the last two
    // disappear and add only an empty task.
    view->SetActive(charts.HasIndex(index));
    return charts.HasIndex(index) ? view->SetDataAsync(charts[index], false, true, areSecret.ElementAtOrDefault(index))
                                  : Task<>();
  }));
  // Waits for all charts to be set, so the panel does not appear half filled.
  co_await ShowAsync();
}

Task<> LiveResultRatingView::AnimateAsync(const LiveResultData& data) {
  const int musicId = data.LiveModel->FirstChart()->Master->MusicPrimaryKey;
  // The new values come from the player's data and the old ones from the result, so the player's
  // data must already include this live when the panel starts.
  ShowRating(_musicCurrent, _musicDiff, Player::Songs().GetLegacyMusicHighScoreRating(musicId), data.PrevMusicRating);
  ShowRating(_totalCurrent, _totalDiff, Player::Profile().HighScoreRating(), data.PrevTotalRating);
  return ShowAsync();
}

void LiveResultScoreButtonsView::Initialize(bool isMulti, const LiveResultData& data) {
  // Pairs with `ShowAsync`, which lifts the lock; until then taps on any of the buttons are
  // ignored.
  _canvasGroup->SetInteractable(false);
  _multiScoreButton->SetActive(isMulti);
  _achieveButton->SetActive(!data.LiveResult->ClearInfos.IsEmpty());
  const LiveStartInfo& info = *data.LiveStartInfo;
  // Hidden unless the live was a medley, the mode offers saving and no tutorial is under way.
  _saveMedleyButton->SetActive(data.IsMedley() && info.Mode().Results(info).OffersSavingSet &&
                               Player::Profile().TutorialPhase() == TutorialPhase::None);
  // A single song for which `IsValidTerm` is false is enough to disable saving; the button then
  // stays visible but cannot be pressed.
  _saveMedleyButton->SetInteractable(
      data.LiveModel->Charts().All([](const auto& chart) { return chart->Master->Music()->IsValidTerm(); }));
  _showDanDetailButton->SetActive(data.EndsRun());
}

Tween LiveResultScoreButtonsView::ShowAsync() {
  // Unlocked before the fade begins, so the buttons react while they are still appearing.
  _canvasGroup->SetInteractable(true);
  return Tween::Fade(_canvasGroup, 1, FadeModuleBase::FadeTime);
}

Observable<> LiveResultScoreButtonsView::OnClickAchieveButton() const { return _achieveButton->OnClick(); }
Observable<> LiveResultScoreButtonsView::OnShare() const { return _shareButton->OnClick(); }
Observable<> LiveResultScoreButtonsView::OnMultiScore() const { return _multiScoreButton->OnClick(); }
Observable<> LiveResultScoreButtonsView::OnSaveMedley() const { return _saveMedleyButton->OnClick(); }
Observable<> LiveResultScoreButtonsView::OnDanDetail() const { return _showDanDetailButton->OnClick(); }

}  // namespace Game
