/*
 * Drives the score step of the live results: it wires the buttons, plays the panels one after
 * another, pops up newly reached goals and hands over to the next scene. On the way the new clear
 * records replace the old ones in the shared chart models, so anything that compares with a
 * model's old record has to run before the goals are taken. The mode of the live decides much of
 * the flow, from which panels appear to where the next tap leads.
 */
#include "game/live_result/score/live_result_score_presenter.h"

#include "game/live_result/event/live_result_event_presenter.h"

#include "game/app/chart_model.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/settings/assist_option.h"
#include "game/app/sharing/social_connector_helper.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/live_mode.h"
#include "game/live/live_result_data.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_item_object.h"
#include "game/live_result/exp/live_result_exp_presenter.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/live_result/score/live_result_multi_score_popup.h"
#include "game/live_result/score/live_result_prompts.h"
#include "game/live_result/score/live_result_score_view.h"
#include "game/live_result/score/live_result_side_views.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/reward/achieve_list_pop_up.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/friend_service.h"

namespace Game {

namespace {

/// A chart's goals as a live has left them.
struct ChartAchieves {
  Ref<ChartMaster> Chart;
  Ref<ClearInfo> Record;
  // Worked out from the old record and the new one together, so it stays valid after the model's
  // record is replaced.
  Array<AchieveInfo> Achieves;

  // Only goals in the state `JustComplete` pay out; the others stay in `Achieves` for the list
  // popup.
  Array<Ref<Reward>> NewRewards() const {
    return Achieves.Where([](const AchieveInfo& achieve) { return achieve.State == AchieveState::JustComplete; })
        .Select([](const AchieveInfo& achieve) {
          return Reward::Create(RewardCategory::Stock, achieve.Master->RewardStockPrimaryKey,
                                achieve.Master->RewardAmount);
        });
  }
};

/// Hands the new records to the chart models, after which nothing counts as just completed any more.
Array<ChartAchieves> TakeAchieves(const LiveResultData& data) {
  Array<ChartAchieves> charts;
  for (const auto& model : data.LiveModel->Charts()) {
    const Ref<ClearInfo> record = data.LiveResult->ClearInfos.GetValueOrDefault(model->Master->Id);
    // A chart without a new record is left out, so a live that recorded nothing gives an empty
    // result.
    if (!record) continue;
    // Has to come before the assignment below, since it compares the model's old record with the
    // new one. On a second call both arguments are the same record.
    charts.Add({model->Master, record, model->Master->GetAchieves(model->ClearInfo, record)});
    model->ClearInfo = record;
  }
  // If a set holds the same chart model twice, its first entry was compared with the old record
  // and its second with the new one. Keeping the first keeps the goals that were just completed.
  return charts.DistinctBy([](const ChartAchieves& entry) { return entry.Chart->Id; });
}

}  // namespace

REGISTER(LiveResultScorePresenter, _characterImage, _scoreView, _ratingView, _medleyView, _buttonsView, _scoreViewType,
         _grays, _characterHeightOverCharts);
const Route route = Route::ToScene<LiveResultScorePresenter>("scene:LiveResultScore");

// Not a coroutine itself: all the wiring is done when the call returns, and the task stands only
// for loading the image.
Task<> LiveResultScorePresenter::InitializeInternalAsync() {
  _commonModule->OnTapNext([self = Ref(this)] { return self->GoOnAsync(); });
  ConnectButtons();
  if (_data->EndsRun()) {
    const auto run = Run();
    // `Current` is the zero-based index of the last chart reached. With `Current` at 1, two covers
    // are skipped and those from the third chart on are switched on.
    for (const auto& gray : _grays.Skip(run.Current + 1)) gray->SetActive(true);
  }

  // The result may hold no cards. Then the image is hidden and a finished task is returned instead
  // of a load.
  const Ref<Card> leader = _data->LiveResult->Cards.FirstOrDefault();
  _characterImage->SetActive(leader != nullptr);
  // Smaller over the chart list, so that her hands show above it too.
  if (ListsCharts()) _characterImage->GetRectTransform()->SetHeight(_characterHeightOverCharts);
  return leader ? BindAsync(leader->LoadTransparentImageAsync(), _characterImage) : Task<>();
}

void LiveResultScorePresenter::ConnectButtons() {
  _buttonsView->Initialize(IsInRoom(), *_data);
  AddSE(_buttonsView->OnShare()).Subscribe(this, [this] { return ShareAsync(); });
  // A tap opens the list even with nothing newly completed, which is the normal case once the
  // presentation has taken the records.
  AddSE(_buttonsView->OnClickAchieveButton()).Subscribe(this, [this] { return ShowAchievePopupAsync(false); });
  // The score type is read at the moment of the tap, so the popup opens with the one the player
  // has selected by then.
  AddSE(_buttonsView->OnMultiScore()).Subscribe(this, [this] {
    return ShowPopupAsync<LiveResultMultiScorePopup>(Ref<LiveRoomModule>(_holder), _data,
                                                     _scoreViewType->CurrentType());
  });
  AddSE(_buttonsView->OnDanDetail()).Subscribe(this, [this] {
    return _data->LiveStartInfo->Mode().ShowRunDetailAsync(_scoreViewType->CurrentType());
  });
  AddSE(_buttonsView->OnSaveMedley()).Subscribe(this, [this] {
    return Routes::SaveMedley.OpenAsync(
        _data->LiveModel->Charts().Select([](const auto& chart) { return chart->Master->Music()->Id; }));
  });
}

// The base's fade is awaited together with that of the characters, so the scene counts as open
// only when both are over and the stage's items with transfer objects are gone.
Task<> LiveResultScorePresenter::OpenAsync() {
  const Task<> fade = Base::OpenAsync();
  const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
  stage->Remove([](const ClubItemObject& item) { return item.HasTransferObjects(); }, false);
  co_await WhenAll(fade, stage->FadeCharactersAsync(0, FadeTime));
}

Task<> LiveResultScorePresenter::PresentAsync() {
  // The panels read a chart's record for the best score, and the popup after them overwrites the
  // records in the chart models, so the two must not change places.
  co_await ShowPanelsAsync();
  co_await ShowAchievePopupAsync(true);
  if (!_data->LiveResult->ClearInfos.IsEmpty()) co_await LiveResultCommonModule::ShowMedleyAchievePopupAsync(*_data);
  co_await _data->LiveStartInfo->Mode().OnScoreShownAsync(_data);

  if (TutorialManager::IsBeginnerTutorial()) co_return;
  // Both prompts can follow the same live, the second waiting until the first is closed. The
  // beginner tutorial has left before either.
  if (IsFullCombo(_data->LiveModel->ClearRank())) co_await ReviewPopup::OpenAsync();
  if (_data->LiveStartInfo->IsSimpleMode && !AssistOption::Current()->IsFullAuto)
    co_await ManualModeRecommendPopup::OpenAsync();
}

void LiveResultScorePresenter::ShowButtons() {
  _buttonsView->ShowAsync();
  if (_data->LiveStartInfo->Mode().EndsAtScore(*_data)) _commonModule->ShowBackButtons(_data);
}

// Call it only for a live that ends a run. Both callers make sure of that, so a mode without a run
// here means inconsistent data, and it throws rather than show an empty list.
RunSummary LiveResultScorePresenter::Run() const {
  const LiveStartInfo& info = *_data->LiveStartInfo;
  auto run = info.Mode().Run(info);
  if (!run) throw InvalidOperationError("the live ends a run that its mode does not know");
  return *std::move(run);
}

bool LiveResultScorePresenter::ListsCharts() const {
  const LiveStartInfo& info = *_data->LiveStartInfo;
  return (_data->IsMedley() && info.Mode().Results(info).ListsCharts) || _data->EndsRun();
}

// All conditions must hold: a new record exists, the live was played outside a room, and the mode
// wants the comparison. The rating panel depends on the same answer.
bool LiveResultScorePresenter::ShowsHighScore() const {
  const LiveStartInfo& info = *_data->LiveStartInfo;
  return !_data->LiveResult->ClearInfos.IsEmpty() && !IsInRoom() && info.Mode().Results(info).ShowsHighScore;
}

Task<> LiveResultScorePresenter::ShowPanelsAsync() {
  const Ref<LiveStartInfo> info = _data->LiveStartInfo;
  // Subscribed before the score starts to count, so a switch of type during the animation already
  // updates the rank.
  _scoreViewType->OnChange().Subscribe(
      this, [this](ScoreViewType type) { _commonModule->ShowScoreRank(*_data, type, false, _data->EndsRun()); });
  co_await _scoreView->AnimateAsync(_data, ShowsHighScore());

  // Plays only when the earlier rank was not a full combo yet; repeating one skips the animation.
  if (!IsFullCombo(_data->PrevClearRank) && IsFullCombo(_data->LiveModel->ClearRank())) {
    co_await _commonModule->PlayFullComboAnimationAsync();
  }
  if (ShowsHighScore() && !info->IsLesson()) co_await _ratingView->AnimateAsync(*_data);

  if (!ListsCharts()) co_return;
  // `ListsCharts` is true for either of two reasons. The medley is tested first and wins if both
  // apply, which leaves the other branch to runs that have ended, as `Run` requires.
  if (_data->IsMedley() && info->Mode().Results(*info).ListsCharts) {
    co_await _medleyView->AnimateAsync(*_data);
  } else {
    co_await _medleyView->AnimateAsync(Run());
  }
}

Task<> LiveResultScorePresenter::ShowAchievePopupAsync(bool isSkip) {
  const Array<ChartAchieves> charts = TakeAchieves(*_data);
  const auto rewards = charts.SelectMany([](const ChartAchieves& entry) { return entry.NewRewards(); });
  // Without records there is nothing to list. With records but no new rewards, only the automatic
  // call leaves; the button's call goes on.
  if (charts.IsEmpty() || (isSkip && rewards.IsEmpty())) co_return;

  for (const ChartAchieves& entry : charts) {
    // In the automatic call, a set of three charts with a new goal on one of them opens a single
    // popup.
    if (isSkip && entry.NewRewards().IsEmpty()) continue;
    const auto popup = co_await PopupCreator::CreateAsync<AchieveListPopUp>();
    co_await popup->ShowAsync(entry.Chart, entry.Achieves, entry.Record);
    // Once the records have been taken `rewards` is empty, so a list reopened by the button comes
    // up without the sound.
    if (rewards.Any()) SoundPlayer::Play(OutgameSE::LiveResultAchieved);
    // Each popup must be closed before the next is created, and the reward lists wait for the last
    // of them.
    co_await popup->WaitHideAsync();
  }
  co_await RewardListPopup::ShowAsync(GameText::AchievedRewards, "", rewards);
  co_await RewardListPopup::ShowAsync(GameText::RatingReward, "", _data->LiveResult->HighScoreRatingRewards);
}

Task<> LiveResultScorePresenter::ShareAsync() const {
  const auto share = ShareOf(*_data);
  return SocialConnectorHelper::ShareWithScreenshotAsync(share.Template, "", "", share.Subject);
}

ResultShare LiveResultScorePresenter::ShareOf(const LiveResultData& data) {
  // The mode's own share takes precedence, even for a medley.
  if (auto own = data.LiveStartInfo->Mode().Share(data)) return *std::move(own);
  if (data.IsMedley()) return {GameText::ShareLiveResult, data.LiveStartInfo->GetMusicInfo().first};
  const ChartMaster& chart = *data.LiveModel->FirstChart()->Master;
  // A difficulty named Expert and a song named Star give "[EXPERT]Star".
  return {GameText::ShareLiveResult, Format("[{0}]{1}", ToUpper(ToString(chart.Difficulty)), chart.Music()->Name)};
}

Task<> LiveResultScorePresenter::GoOnAsync() {
  const LiveStartInfo& info = *_data->LiveStartInfo;
  // True means that the mode has taken over the transition itself, so no other scene may be loaded
  // after it.
  if (co_await info.Mode().GoOnFromScoreAsync(_data)) co_return;
  if (info.Mode().Results(info).SkipsExperience) co_return co_await LoadAsync<LiveResultEventPresenter>(_data);
  co_await LoadAsync<LiveResultExpPresenter>(_data);
}

}  // namespace Game
