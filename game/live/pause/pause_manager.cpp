#include "game/live/pause/pause_manager.h"

#include "engine/core/failures.h"
#include "game/app/links/routes/account.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/network/return_to_title.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "game/live/sound/sound_manager.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_elements.h"
#include "game/ui/popup/simple_popup.h"
#include "pumice/popup/popup_creator.h"

namespace Game {
namespace {

/// Later than any live ends, so that a rewind starts from as far as the player has come.
constexpr float LatestTime = 10000;

Task<> ShowOptionsAsync(Ref<SimplePopup> pausePopup) {
  pausePopup->SetActive(false);
  // Also when reporting the new settings fails: without the popup the live could never go on.
  const Disposable comeBack([pausePopup] { pausePopup->SetActive(true); });
  co_await Routes::InGameOption.OpenAsync();
}

/// The live has stopped for good, so a way back that a failed or damaged call bars leads to the title, whose start goes
/// home. The request pipeline has told the player; a fault of ours goes to the log.
template <class T>
Task<> LeaveOrTitleAsync(Task<T> leave) {
  const auto left = co_await leave.Settled();
  if (!left.IsFaulted() || IsReturningToTitle()) co_return;
  if (!Failures::IsExplained(left.Failure())) Failures::Report(left.Failure());
  ReturnToTitle();
}

}  // namespace

Task<> LeaveOrReturnToTitleAsync(Task<> leave) { return LeaveOrTitleAsync(std::move(leave)); }

Task<> BackToOrHomeAsync(const Type* presenter) {
  return LeaveOrTitleAsync(
      Routes::Home.BackToOrOpenAsync([presenter](const Type& scene) { return &scene == presenter; }));
}

bool NormalPauseManager::TryPause() {
  if (_isExit || SoundManager->Time() <= 0 || SoundManager->IsPaused()) return false;
  if (!_startInfo->Mode().Rules(*_startInfo).PlaysOn && SoundManager->IsFinished()) return false;
  // A song that has ended cannot say that it is paused.
  if (Time::TimeScale() == 0) return false;
  Time::SetTimeScale(0);
  SoundManager->TogglePause();
  return true;
}

void NormalPauseManager::Resume() {
  Time::SetTimeScale(1);
  SoundManager->RewindAsync(LatestTime).Forget();
}

void NormalPauseManager::Exit() {
  Time::SetTimeScale(1);
  _isExit = true;
  // This also ends the note loop.
  SoundManager->StopForSkip();
}

Task<> NormalPauseManager::PauseWithPopupAsync() {
  if (!TryPause()) co_return;

  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  popup->SetTitle("PAUSE");
  co_await popup->AddTextAsync(GameText::UnpauseLiveConfirm);
  const LiveRules rules = _startInfo->Mode().Rules(*_startInfo);
  co_await AddButtonAsync(popup, rules.RetireText, false, &NormalPauseManager::GiveUpAsync);
  if (_showRetry && !_startInfo->IsLesson()) {
    co_await AddButtonAsync(popup, GameText::Retry, true, &NormalPauseManager::RetryAsync);
  }
  if (rules.CanSkip) co_await AddButtonAsync(popup, GameText::Skip, false, &NormalPauseManager::SkipAsync);
  if (rules.ShowsOptions) {
    const auto optionButton = co_await popup->CreateComponentAsync<OptionButtonElement>();
    optionButton->Initialize();
    AddSE(optionButton->OnClick()).Subscribe(popup, [owner = popup.Get()] { return ShowOptionsAsync(owner); });
  }
  const auto resume = co_await AddButtonAsync(popup, GameText::Restart, true, &NormalPauseManager::ResumeAsync);
  // The back key presses リタイア, whose question it then cancels; a live that retires without one resumes at it
  // instead, since a second press of the key that paused it would give it up.
  if (RetiresUnasked()) popup->SetBackKeyButton(resume);
  popup->ShowAsync().Forget();
}

Task<Ref<ButtonElement>> NormalPauseManager::AddButtonAsync(Ref<SimplePopup> popup, std::string caption, bool isPrimary,
                                                            Flow flow) {
  const auto button = co_await popup->AddBottomButtonAsync(isPrimary);
  button->SetText(caption);
  AddSE(button->OnClick()).Subscribe(popup, [self = Ref(this), flow, owner = Weak(popup.Get())] {
    return ((*self).*flow)(owner.Lock());
  });
  co_return button;
}

Task<> NormalPauseManager::ResumeAsync(Ref<SimplePopup> popup) {
  Resume();
  return popup->HideAsync();
}

Task<> NormalPauseManager::RetryAsync(Ref<SimplePopup> popup) {
  if (!co_await ShowConfirmAsync(GameText::LiveRetryConfirm)) co_return;
  Time::SetTimeScale(1);
  _onReset.OnNext();
  co_await popup->HideAsync();
}

Task<> NormalPauseManager::SkipAsync(Ref<SimplePopup> popup) {
  if (!co_await ShowConfirmAsync(GameText::LiveSkipConfirm)) co_return;
  Time::SetTimeScale(1);
  _onSkip.OnNext();
  co_await popup->HideAsync();
}

bool NormalPauseManager::RetiresUnasked() const {
  return _startInfo->IsLesson() || _startInfo->Mode().Rules(*_startInfo).RetiresFreely;
}

Task<> NormalPauseManager::GiveUpAsync(Ref<SimplePopup> popup) {
  const LiveRules rules = _startInfo->Mode().Rules(*_startInfo);
  if (!RetiresUnasked() && !co_await Popup::ConfirmLiveRetireAsync(rules.RetireQuestion)) co_return;

  Exit();
  co_await WhenAll(LeaveAsync(), popup->HideAsync());
}

Task<> NormalPauseManager::LeaveAsync() {
  if (TutorialManager::IsBeginnerTutorial())
    co_return co_await BackToOrHomeAsync(Routes::SingleMusicSelect.SceneType());

  if (!_startInfo->Mode().LeavesItsOwnWay(*_startInfo)) {
    const Type* backScene = _startInfo->Mode().BackScene(*_startInfo);
    const auto term = _startInfo->BackSceneAvailableTerm;
    if (backScene && (!term || term->IsOpeningTerm())) {
      co_await BackToOrHomeAsync(backScene);
    } else {
      co_await LeaveOrTitleAsync(Routes::Home.BackToAsync());
    }
  }
}

}  // namespace Game
