/*
 * Runs a room's live on screen: the members' score panels, the handling of a lost connection, and
 * the exchange of scores with the room. The presenter subscribes to the room's messages while it
 * initializes, and only then does `FinishOpenAsync` send the player's start. The room's answer
 * drives `StartAsync`, which plays the song and from then on sends the player's newest score at a
 * fixed interval. Scores coming the other way pass through `ShowMemberScore` to the panels, which
 * re-sort by score and glide to their new rows in their own `Update`. The connection holder is
 * shared by the presenter and the pause manager.
 */
#include "game/multi/multi_live_presenter.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/app/application.h"
#include "engine/async/time.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/rpc/rpc_exception.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/links/routes/home.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/live/fever/fever_manager.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/multi_live_consts.h"
#include "game/live/show/multi_score_data.h"
#include "game/live/show/score_view.h"
#include "game/live/sound/sound_manager.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/multi_texts.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/widgets/multi_ticker.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/live_calculator.h"

namespace Game {

REGISTER(MultiPlayerScoreView, _nameBar, _nameText, _scoreText, _rankIcon, _rankSprites, _feverReady, _feverActive);
REGISTER(MultiLivePresenter, _canvas, _scoreViews, _scoreGroup, _awaitingTicker, _targetScoreTicker, _mainModule,
         _holder);

void MultiPlayerScoreView::SetUser(const std::string& name, Color color, bool isBattle) {
  _nameText->SetText(name);
  _nameText->SetColor(color);
  _nameBar->SetColor(color);
  _rankIcon->GetGameObject()->SetActive(isBattle);
  SetScore(0);
}

void MultiPlayerScoreView::SetScore(int score) {
  _score = score;
  SetInt(_scoreText, score);
}

// Ranks count from 0 at the top. A rank without a picture still moves the panel and leaves the
// badge as it was.
void MultiPlayerScoreView::SetRank(int rank) {
  _rank = rank;
  if (_rankSprites.HasIndex(rank)) _rankIcon->SetSprite(_rankSprites[rank]);
}

void MultiPlayerScoreView::PlayFeverAvailable() { _feverReady->SetActive(true); }

void MultiPlayerScoreView::PlayFever() {
  _feverReady->SetActive(false);
  _feverActive->SetActive(true);
}

void MultiPlayerScoreView::StopAnimation() {
  _feverReady->SetActive(false);
  _feverActive->SetActive(false);
}

// The target is worked out afresh each frame from the first row, so a rank that changes during a
// glide just bends it. With `PositionY` at -70, rank 2 lies 140 below the first row.
void MultiPlayerScoreView::Update() {
  const Vector3 place = GetTransform()->LocalPosition();
  // The layout puts every panel at the first row; the rank moves it down from there.
  if (!_isPlaced) {
    _isPlaced = true;
    _firstRowY = place.y;
  }
  const float target = _firstRowY + static_cast<float>(_rank) * PositionY;
  // A tenth of the way each sixtieth of a second.
  const float share = 1 - std::pow(0.9f, Time::DeltaTime() * 60);
  GetTransform()->SetLocalPosition({place.x, place.y + (target - place.y) * share, place.z});
}

// The manager holds the room only weakly, so it has to lock it again before leaving through it.
MultiPauseManager::MultiPauseManager(Ref<MultiConnectionHolderModule> holder) : _holder(holder) {
  _interruption = holder->OnInterruptLive().Subscribe([this] { InterruptAsync().Forget(); });
}

// Stops game time and the song apart from each other, then waits for the player's choice. The song
// may be missing or already over, so it is checked before each use, also after the popup.
Task<> MultiPauseManager::InterruptAsync() {
  const auto sound = SoundManager.Lock();
  Time::SetTimeScale(0);
  if (sound && !sound->IsFinished()) sound->TogglePause();
  // The back key goes on alone: a player who steps away has not chosen to give the live up.
  const bool isAlone = co_await Popup().BackKeyPresses(1).ShowOkCancelPopupAsync(
      GameText::NetworkDisconnected, GameText::Retire, GameText::RestartAlone);
  // Time runs again before either way out, since the scale is global and would hold up whatever
  // comes next.
  Time::SetTimeScale(1);
  if (isAlone) {
    // The song goes back a second, so that the player can find the rhythm again.
    if (sound && !sound->IsFinished()) sound->RewindAsync(10'000).Forget();
    co_return;
  }
  // Set before the scene change is awaited, so that the exit is already marked while it runs.
  _isExit = true;
  if (const auto holder = _holder.Lock()) co_await holder->BackSceneAsync();
}

Task<> MultiLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  _startInfo = startInfo;
  // The boss stands where the others' scores would.
  _scoreViews.First()->GetGameObject()->ParentOrNull()->SetActive(!startInfo->Mode().Rules(*startInfo).FacesBoss);
  // The score view made here must exist before the target score can be handed to it below.
  const auto [scoreView, fever] = _mainModule->InitializeMulti(Ref<MultiConnectionHolderModule>(_holder), _canvas);
  _scoreView = scoreView;
  _targetScore = LiveCalculator::CalculateMultiLiveTargetScore(_holder->Master, _holder->Charts.Values());
  _scoreView->MultiData = New<MultiScoreData>(_targetScore);

  const auto& users = _holder->Users();
  const bool isBattle = _holder->IsBattle();
  // A user's index in the room's list is the seat, which picks the panel and its colour. With
  // three users and four panels, the last panel is switched off and so takes no part in the
  // ranking later.
  for (int i = 0; i < _scoreViews.Count(); ++i) {
    if (i >= users.Count() || !MultiLiveConsts::IsSeat(i)) {
      _scoreViews[i]->SetActive(false);
      continue;
    }
    // The room's messages name members by user id, so the panels are looked up by it.
    _members.Set(users[i]->Id, {i, _scoreViews[i]});
    _scoreViews[i]->SetUser(users[i]->Name, MultiLiveConsts::PlayerTextColor(i), isBattle);
    // All scores are 0 at first, so the seat serves as the rank and spreads the panels over the
    // rows.
    _scoreViews[i]->SetRank(i);
  }
  _awaitingTicker->ShowAsync().Forget();

  const auto receiver = _holder->Receiver();
  // Subscribed before `FinishOpenAsync` reports the player, or a quick start could go by unheard.
  // `First` keeps a repeated message from starting the song twice.
  receiver->OnBeginLiveAsObservable().First().Subscribe(
      this, [this](const Ref<MultiLiveStartResponse>& start) { return StartAsync(start); });
  receiver->OnHandleErrorAsObservable()
      .Where([](ApiStatusCode code) { return code == ApiStatusCode::TermsNotValid; })
      .First()
      .Subscribe(this, []() -> Task<> {
        co_await ShowMessageAsync(GameText::EventEnded);
        co_await Routes::Home.OpenAsync();
      });
  receiver->OnReceiveLiveInfoAsObservable().Subscribe(
      this, [this](const std::pair<std::int64_t, ScoreData>& info) { ShowMemberScore(info.first, info.second.Score); });
  receiver->OnReceiveFeverAvailableAsObservable().Subscribe(this, [this](std::int64_t userId) {
    if (const auto* member = _members.Find(userId)) member->second->PlayFeverAvailable();
  });
  // Only these two states touch the panels; in any other they keep what they show.
  fever.Subscribe(this, [this](FeverStatus status) {
    for (const auto& view : _scoreViews) {
      if (status == FeverStatus::Disabled) view->StopAnimation();
      if (status == FeverStatus::Active) view->PlayFever();
    }
  });
  // Every change of focus closes the room's connection; the substitute then takes over and the live is interrupted.
  Application::OnFocusChanged().Subscribe(this, [this] {
    if (const auto client = _holder->Client(); client && client.IsConnected()) client.Dispose();
  });

  // A battle is played without the members' skills, so the list stays empty there.
  const auto skills = isBattle ? Array<Ref<LiveSkillModel>>::Empty() : LiveSkillModel::CreateLiveSkillModel(users);
  // One entry per user, in seat order. Chosen clothes win, then those of the user's card; 0 stands
  // for a user without a card or with one that the masters don't know.
  const auto clothes = users.Select([](const auto& user) {
    if (user->ClothesCardId >= 1) return user->ClothesCardId;
    const auto card = user->Card ? CardMaster::GetOrDefault(user->Card->Id) : nullptr;
    return card ? card->GetClothCardId(false) : 0;
  });
  co_await _mainModule->InitializeAsync(startInfo, New<MultiPauseManager>(Ref<MultiConnectionHolderModule>(_holder)),
                                        clothes, skills);
}

Task<> MultiLivePresenter::FinishOpenAsync() {
  // `Settled` turns a failure into a value, so that a refusal can lead out of the room instead of
  // ending this task with an exception.
  const auto sent = co_await _holder->Client().SendLiveStartDataAsync(_startInfo).Settled();
  if (sent.IsSucceeded()) co_return;
  // The room does not wait for a start that it refused: the player would wait for the others for ever.
  const auto* refusal = sent.FailureAs<RpcException>();
  co_await _holder->LeaveRefusedAsync(refusal ? refusal->StatusCode() : RpcStatus::Unavailable);
}

// The order matters: the balances and the ticker first, then the two introductions, each awaited,
// and only then the song. Scores are collected and sent once the song has been set going.
Task<> MultiLivePresenter::StartAsync(Ref<MultiLiveStartResponse> start) {
  const std::int64_t me = Player::Profile().Id();
  // The start carries the balances of several members by user id. A player without an entry keeps
  // the present values.
  if (const auto voltage = start->Voltages.GetValueOrDefault(me))
    Player::UpdateStamina(StaminaCategory::Voltage, voltage);
  if (const auto* stocks = start->Stocks.Find(me)) Player::UpdateStocks(*stocks);
  if (IsAlive(_awaitingTicker)) _awaitingTicker->HideImmediately();
  co_await _mainModule->PlayMusicInfoAnimationAsync();
  co_await ShowTargetScoreAsync(_targetScore);
  // Not awaited, because the sending of scores below has to be set up while the song plays.
  _mainModule->PlayAsync(start->PlayIdx).Forget();

  // The newest score of each interval goes to the room; an interval without a new one sends nothing.
  const float interval = std::max(start->DelayMilliseconds, 100) / 1000.0f;
  // Shared by the two subscriptions below, which go on after this coroutine and its locals have
  // ended.
  auto latest = std::make_shared<std::optional<ScoreData>>();
  _mainModule->OnStateChanged().Subscribe(this, [latest](const ScoreData& score) { *latest = score; });
  Interval(interval).Subscribe(this, [this, latest] {
    if (!*latest) return;
    _holder->Client().SendLiveInfoAsync(**latest).Forget();
    latest->reset();
  });
}

Task<> MultiLivePresenter::ShowTargetScoreAsync(int score) {
  if (!IsAlive(_targetScoreTicker)) co_return;
  _targetScoreTicker->SetText(std::to_string(score));
  co_await _targetScoreTicker->ShowAsync();
  co_await Delay(2);
  co_await _targetScoreTicker->HideAsync();
}

void MultiLivePresenter::Update() {
  if (!IsAlive(_scoreGroup) || !IsAlive(_mainModule)) return;
  // A fifth of a second to fade, the same whatever the frame rate. The members' fever portraits below the panels
  // give way too, since the cut-in's name lies where they stand.
  const float target = _mainModule->IsCutinShowing() ? 0 : 1;
  const float step = Time::DeltaTime() * 5;
  const float alpha = _scoreGroup->Alpha();
  // The clamp stops the fade exactly at its target: at 60 frames a second a step is about 0.083,
  // so 0.95 goes to 1 and not beyond.
  const float faded = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
  _scoreGroup->SetAlpha(faded);
  if (const auto& fever = _mainModule->GetFeverManager()) fever->Members().SetAlpha(faded);
}

// Ignores a user without a panel. Otherwise it stores the score first, since the ranking below
// reads the scores back from the panels.
void MultiLivePresenter::ShowMemberScore(std::int64_t userId, int score) {
  const auto* member = _members.Find(userId);
  if (!member) return;
  const auto& [seat, panel] = *member;
  panel->SetScore(score);
  // Seat 0 is left out here; its score reaches only its panel.
  if (seat > 0) _scoreView->UpdateForMulti(seat, score);
  auto ranked =
      _scoreViews.Where([](const auto& view) { return view->IsActiveSelf(); }).OrderByDescending([](const auto& view) {
        return view->Score();
      });
  // Every panel in use gets its rank anew, because one member's score can also move the others:
  // with 300, 500 and 400 in seats 0 to 2, the ranks become 2, 0 and 1.
  for (int rank = 0; rank < ranked.Count(); ++rank) ranked[rank]->SetRank(rank);
}

}  // namespace Game
