/*
 * Builds and plays the closing total of a rave: the outcome, the points gained, the songs with
 * their votes, the drops and the way out. The presenter fills its views before the scene opens,
 * keeping the outcome symbols hidden and the back button off. Once the scene is open it plays the
 * steps in a fixed order: outcome, points, reward popups, progress panels, songs, and last the
 * back button. A zero animation duration makes the same steps appear without their motion and
 * leaves out the popups. Rave data is shared by reference between the presenter and its views.
 */
#include "game/events/rave/playback/rave_total_result.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/home.h"
#include "game/app/sound/sound_player.h"
#include "game/events/event_top_presenter.h"
#include "game/events/rave/deck/event_rave_deck_select.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/events/rave/playback/rave_stage.h"
#include "game/live_result/event/event_progress_panels.h"
#include "game/live_result/event/live_result_event_point_view.h"
#include "game/live_result/exp/live_result_boost_views.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/extensions/animation_extensions.h"
#include "pumice/helpers/enum_helper.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(RaveAllResultPointView, _totalPointView, _detailViews);
REGISTER(RaveAllResultBangleView, _bungleImages, _darkBungleImages);
REGISTER(RaveEachSongView, _deckViews, _bangleViews, _MusicResultButtons, _rewardIcon, _rewardCountTMP);
REGISTER(RaveAllResultScorePresenter, _eachSongView, _eventCategory, _eventName, _clubName, _voltageBoostView,
         _pointView, _nextRewardView, _nextEpisodeView, _backButton, _winLoseSymbol, _animeDuration);

const Map<BattleResult, std::string> RaveAllResultBangleView::banglePasses = {
    {BattleResult::Lose, RaveAllResultBangleView::loseBanglePass},
    {BattleResult::Draw, RaveAllResultBangleView::normalBanglePass},
    {BattleResult::Win, RaveAllResultBangleView::winBanglePass},
};

namespace {

/// Waits for a picture of the total; one that cannot be loaded leaves its place as it was, and the rest go on.
Task<> LoadOrLeave(Task<> load, std::string what) {
  // Both parameters are taken by value, so the coroutine owns them while it is suspended.
  if ((co_await load.Settled()).IsFaulted()) Log::Warning(what + " of the rave's total could not be loaded.");
}

/// The rave's points that the play spent on the banner of what multiplied its rewards, `withFlyer` of them with the
/// flyer's bonus, which is counted in thousandths.
void ShowRavePoints(LiveResultRewardVoltageBoostView& view, int spent, int withFlyer) {
  // Leaving early when nothing was spent also keeps the division below from dividing by zero.
  if (spent < 1) return view.SetActive(false);
  constexpr float Thousandth = 0.001f;
  const int bonus = withFlyer * GetValue(CommonValueType::EventRaveFlyerBonusRate);
  // Integer division, so the bonus per point is cut to whole thousandths. With 4 points spent, 2
  // of them with the flyer, and a rate of 500, bonus is 1000 and bonusPerPoint 250: the view gets
  // a multiplier of 1.25 and a total of 1 + 4 = 5.
  const int bonusPerPoint = bonus / spent;
  view.SetSpentPoints(spent, 1 + static_cast<float>(bonusPerPoint) * Thousandth,
                      static_cast<float>(bonus) * Thousandth + static_cast<float>(spent));
}

}  // namespace

// Splits the gain into four lines that add up to it exactly. Three shares are rounded down and the
// last line takes what is left: 99 gives 19, 39, 29 and 12. Giving the last line a rate of its own
// could lose points to rounding.
Array<Ref<EventPointDetail>> RaveAllResultPointView::PointLines(int addCount) {
  const auto share = [addCount](double rate) { return static_cast<int>(addCount * rate); };
  const auto line = [](std::string name, int point) {
    const auto detail = New<EventPointDetail>();
    detail->Name = std::move(name);
    detail->Point = point;
    return detail;
  };
  const int base = share(0.2), victory = share(0.4), matching = share(0.3);
  return {line("基本評価", base), line("RAVE勝敗評価", victory), line("マッチングボーナス", matching),
          line("RAVE判定評価", addCount - base - victory - matching)};
}

Task<> RaveAllResultPointView::AnimateAsync(Ref<RaveData> data, float duration) {
  co_await ShowAsync(duration > 0);
  const auto audience = data->Result->Audience;
  const auto lines = PointLines(audience ? audience->AddCount : 0);
  // All lines are hidden first and come back one by one below, so a view without a matching line
  // stays hidden.
  for (const auto& view : _detailViews) view->SetActive(false);
  for (int i = 0; i < std::min(lines.Count(), _detailViews.Count()); ++i) {
    _detailViews[i]->SetActive(true);
    _detailViews[i]->Render(lines[i]->Name);
    co_await ShowAndAnimateAsync(_detailViews[i], lines[i]->Point, duration);
  }
  SoundPlayer::Play(OutgameSE::Scroll);
}

Task<> RaveAllResultPointView::ShowAndAnimateAsync(Ref<LiveResultEventPointDetailView> line, int points,
                                                   float duration) {
  co_await line->ShowAsync(duration);
  // The line's own count is started without waiting, so it runs alongside the total's count, and
  // the wait on the total paces the sequence.
  line->AnimatePointAsync(points, 0, "", "", duration).Forget();
  co_await AnimateTotalPointAsync(points, duration);
}

Task<> RaveAllResultPointView::AnimateTotalPointAsync(int points, float duration) {
  // The running total is moved on before the animation is returned, so the next line starts where
  // this one ends even if the count is still running. For a gain of 99 the total goes 0, 19, 58,
  // 87, 99.
  const int before = _currentTotalPoint;
  _currentTotalPoint = before + points;
  return _totalPointView->AnimatePointAsync(_currentTotalPoint, before, "", "", duration);
}

// The order is music, member, play, and the bangle images are matched to it by index, so the two
// must keep the same order. The sign of CompareVote, seen from the player, picks the result; zero
// is a draw.
Array<BattleResult> RaveAllResultBangleView::Results(const RaveScore& score) {
  const auto of = [](int player, int opponent) {
    const int compared = EventRave::CompareVote(player, opponent);
    return compared > 0 ? BattleResult::Win : compared == 0 ? BattleResult::Draw : BattleResult::Lose;
  };
  return {of(score.User.MusicScore, score.Npc.MusicScore), of(score.User.MemberScore, score.Npc.MemberScore),
          of(score.User.PlayScore, score.Npc.PlayScore)};
}

std::string RaveAllResultBangleView::PathOf(BattleResult result, int clubId) {
  // The map holds a format pattern for each result, and the club id is put into it before the
  // folder goes in front.
  return bangleFolderPass + Format(banglePasses.At(result), clubId);
}

void RaveAllResultBangleView::Initialize(const RaveScore& score, int clubId) {
  InitializeAsync(score, clubId).Forget();
}

// The score is a copy because Initialize does not wait: a reference could outlive the caller's
// score while the pictures load.
Task<> RaveAllResultBangleView::InitializeAsync(RaveScore score, int clubId) {
  const auto results = Results(score);
  Array<Task<>> loads;
  for (int i = 0; i < std::min(_bungleImages.Count(), results.Count()); ++i) {
    const std::string path = PathOf(results[i], clubId);
    loads.Add(BindAsync(path, _bungleImages[i]));
    // Just a lost vote goes on to the dark image, which takes the same picture as the normal one.
    if (results[i] != BattleResult::Lose) continue;
    if (const auto dark = _darkBungleImages.ElementAtOrDefault(i)) {
      loads.Add(BindAsync(path, dark));
      dark->SetActive(true);
    }
  }
  for (const auto& load : loads) co_await LoadOrLeave(load, "A bangle");
}

Task<> RaveEachSongView::InitializeAsync(Ref<RaveData> data) {
  const auto& result = *data->Result;
  // The pictures are there before the scene opens.
  Array<Task<>> loads;
  for (int i = 0; i < _deckViews.Count(); ++i) {
    _deckViews[i]->Initialize(i);
    // The song that the unit played, which the stored deck no longer need hold after a restart.
    const auto turn = result.UserTurns.ElementAtOrDefault(i);
    loads.Add(_deckViews[i]->ShowDeckAsync(std::nullopt, turn ? std::optional(turn->MusicId) : std::nullopt,
                                           {.ShowParameter = false, .ShowDetailOnHold = false}));
  }
  // The turns limit the count, so a rave with fewer turns than views reads no score that is not
  // there. The score built here is a temporary, which the by-value parameter allows.
  for (int i = 0; i < std::min(_bangleViews.Count(), result.UserTurns.Count()); ++i)
    loads.Add(_bangleViews[i]->InitializeAsync(RaveScore(result, i), data->Model->ClubId));
  for (int i = 0; i < std::min(_MusicResultButtons.Count(), result.UserTurns.Count()); ++i) {
    // The handler captures data as a counted reference, so the rave's data stays alive for as long
    // as the button can open the popup.
    AddSE(_MusicResultButtons[i]->OnClick()).Subscribe(this, [data, i] {
      ShowPopupAsync<RaveMusicResultPopup>(data, i).Forget();
    });
  }
  // Only as many drops as there are slots; the rest stay in the answer.
  for (int i = 0; i < _rewardIcon.Count(); ++i) {
    const auto reward = result.DropRewards.ElementAtOrDefault(i);
    // A slot without a drop, or with a count of zero, hides both icon and count. The two arrays
    // are read with the same index, so there must be a count text for each icon.
    const bool shown = reward && reward->Num > 0;
    _rewardIcon[i]->GetGameObject()->SetActive(shown);
    _rewardCountTMP[i]->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    // The count stands beside the icon, once.
    _rewardCountTMP[i]->SetText("×" + std::to_string(reward->Num));
    co_await LoadOrLeave(_rewardIcon[i]->SetIconAsync(reward, false, {}, /*hideStockNum=*/true), "A drop's icon");
  }
  // The deck and bangle loads gathered above are waited for here, after the icons, so the method
  // does not finish before them.
  co_await WhenAll(loads);
}

Task<> RaveAllResultScorePresenter::InitializeInternalAsync() {
  // The rave has been played to its end, and its stage goes.
  RaveBackgroundModule::UnloadAsync().Forget();
  const auto& model = *_data->Model;
  const auto event = EventMaster::Get(model.EventId);
  _eventCategory->SetText(EnumHelper::GetName(event->Type) + std::string(GameText::Event));
  _eventName->SetText(event->GetOverwriteEventTitle(DateTimeHelper::Now()));
  ShowRavePoints(*_voltageBoostView, _data->Result->RavePointUseCount, _data->Result->BoostBonusUseCount);
  const auto club = EventRaveClubMaster::GetOrDefault(model.ClubId);
  _clubName->SetText(club ? std::string(club->Name) : "");
  // Both outcomes start hidden; the one that applies is chosen after the scene has opened.
  for (const auto& symbol : _winLoseSymbol) symbol->SetActive(false);
  co_await _eachSongView->InitializeAsync(_data);
  _backButton->SetInteractable(false);
  AddSE(_backButton->OnClick()).Subscribe(this, [this] { return LeaveAsync(); });
}

Task<> RaveAllResultScorePresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  // The outcome is told from here on: the rave is not shown again at the next launch. A game closed while the total
  // was still coming on shows the rave again.
  RaveResumeSaveData::Delete();
  {
    // Touches wait while things come in; the reward popups between them take their own.
    const auto block = InputBlockController::BlockWhileHeld();
    const bool isWin = _data->IsWin();
    SoundPlayer::Play(isWin ? OutgameSE::MissionSuccess : OutgameSE::MissionFailed);
    // Entry 0 is the win symbol and entry 1 the other; if the list has no such entry the symbol is
    // left out and the points still follow.
    if (const auto symbol = _winLoseSymbol.ElementAtOrDefault(isWin ? 0 : 1)) {
      const auto landing = symbol->GetComponent<Animation>();
      if (landing && _animeDuration > 0) {
        co_await PlayAndWaitFinishedAsync(landing);
      } else {
        symbol->SetActive(true);
        if (landing) landing->JumpToEnd();
      }
    }
    co_await _pointView->AnimateAsync(_data, _animeDuration);
  }
  const auto event = EventMaster::Get(_data->Model->EventId);
  if (!_data->Result->Ranks.IsEmpty()) co_await ShowRewardsAsync(event);

  const auto block = InputBlockController::BlockWhileHeld();
  // The help opens once per save: it is marked as displayed as soon as it has been started,
  // without waiting for it to be closed.
  const auto saved = EventRaveSaveData::Load();
  if (!saved->IsDisplayed(RaveInfoName)) {
    TipsPopUp::ShowMultiGroupAsync(GameText::Help, event->GetMultiGroupTipsPath(), RaveInfoName, /*forceRead=*/true)
        .Forget();
    saved->SetDisplayed(RaveInfoName);
  }
  co_await _eachSongView->ShowAsync(_animeDuration > 0);
  // Enabled last, so the player cannot leave while rewards or panels are still coming in.
  _backButton->SetInteractable(true);
}

Task<> RaveAllResultScorePresenter::ShowRewardsAsync(Ref<EventMaster> event) {
  const auto& result = *_data->Result;
  const auto points = event->GetAggregationOrDefault(EventAggregationType::MainAddPoint);
  const auto club = event->GetAggregationOrDefault(EventAggregationType::EngineSpecific);
  const int audience = result.Audience ? result.Audience->CurrentCount : 0;
  // Ranks are keyed by a pair whose first part is the tally's id; for the club tally the second is
  // the club's id. Without a tally or an entry the club's points count as 0.
  const auto clubRank = club ? result.Ranks.GetValueOrDefault({club->Id, _data->Model->ClubId}) : nullptr;
  const int clubPoints = clubRank ? clubRank->Point : 0;
  if (_animeDuration > 0) {
    for (const auto& [key, rank] : result.Ranks) {
      if (!rank) continue;
      // The popup gets the points required for the last reward already reached and the present
      // points, so it can tell what lies between them.
      const int previous = result.LastRewardRequiredPoints.GetValueOrDefault(key.first);
      co_await EventPointRewardMaster::ShowRewardPopupAsync(key.first, previous, rank->Point);
    }
  }
  // Taken after the popups, which need touches of their own, and held until both panels are in.
  const auto block = InputBlockController::BlockWhileHeld();
  // An event without either tally has no panel for it.
  if (points) {
    _nextEpisodeView->SetData(points->Event(), audience, /*isMapAllowed=*/false);
    // The panel is shown in either case, but animated only if the event has an episode.
    co_await _nextEpisodeView->ShowAsync(_animeDuration > 0 && event->HasEpisode());
  }
  // A club tally without point rewards has nothing to come; it is not shown as complete.
  if (club && club->GetEventPointRewardMasters().Any()) {
    _nextRewardView->SetData(club, clubPoints);
    co_await _nextRewardView->ShowAsync(_animeDuration > 0);
  }
}

Task<> RaveAllResultScorePresenter::LeaveAsync() {
  // The shift is the one running at the moment of leaving, not the one the rave was played in, so
  // the selected club may differ from the rave's. With no shift running the way leads home.
  const auto shift = EventRaveClubHelper::NowShiftMaster();
  if (!shift) co_return co_await Routes::Home.OpenAsync();
  EventRaveClubHelper::SetSelectClubId(shift->ClubId);
  // Goes back to an event top already in the stack instead of opening a second one; the route
  // below serves when there is none.
  if (SceneManager::ExistsInStack(TypeOf<EventTopPresenter>()))
    co_return co_await SceneManager::BackToAsync<EventTopPresenter>();
  co_await Routes::EventTopOf.OpenAsync(EventMaster::Get(_data->Model->EventId));
}

}  // namespace Game
