/*
 * Connects the story menu's buttons, and the Android back key, to auto mode, the backlog, the
 * hiding of the interface and the skip. Start makes all the subscriptions and then applies the
 * saved auto setting, so the stage matches the save from the beginning. ApplyAuto passes that
 * setting on to the buttons, the message windows and the title animations. The backlog and skip
 * tasks block input while they run.
 */
#include "game/story/adv_menu_manager.h"

#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "game/app/android_back_key.h"
#include "game/app/save_data/adv_user_config_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/story/episode_master.h"
#include "game/story/adv_animations.h"
#include "game/story/adv_commands_zvn.h"
#include "game/story/adv_player.h"
#include "game/story/adv_starter_zvn.h"
#include "pumice/adv/adv_backlog_manager.h"
#include "pumice/adv/adv_message_manager.h"
#include "pumice/adv/adv_starter.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

using namespace Pumice::ADV;

namespace {

constexpr float UIFadeSeconds = 0.3f;
constexpr float BacklogScaleSeconds = 0.3f;

}  // namespace

REGISTER(ADVMenuView, _skipButton, _backLogButton, _closeBacklogButton, _hideUIButton, _showUIButton, _autoButtons,
         _shade);

Observable<> ADVMenuView::OnClickSkipButton() const { return AddSE(_skipButton->OnClick(), OutgameSE::Cancel); }

Observable<> ADVMenuView::OnClickAutoButton() const {
  // Either button means the same toggle, as only one of them shows at a time. No sound is added
  // here, because Start picks it from the new state.
  return _autoButtons[0]->OnClick().Merge(_autoButtons[1]->OnClick());
}

Observable<> ADVMenuView::OnClickBacklogButton() const { return AddSE(_backLogButton->OnClick()); }

Observable<> ADVMenuView::OnClickCloseBacklogButton() const { return _closeBacklogButton->OnClick(); }

Observable<> ADVMenuView::OnClickHideUIButton() const { return AddSE(_hideUIButton->OnClick(), OutgameSE::Cancel); }

Observable<> ADVMenuView::OnClickShowUIButton() const { return AddSE(_showUIButton->OnClick()); }

Observable<> ADVMenuView::OnClickShade() const { return _shade->OnClick(); }

void ADVMenuView::ToggleAutoUI(bool isAutoOn) {
  _autoButtons[0]->SetActive(isAutoOn);
  _autoButtons[1]->SetActive(!isAutoOn);
}

void ADVMenuView::SetShowUIButtonActive(bool active) { _showUIButton->SetActive(active); }

void ADVMenuManager::Start() {
  AddSE(_menuView->OnPushOpenButton()).Subscribe(this, [this] { _menuView->Toggle(); });
  AddSE(_menuView->OnClickShade(), OutgameSE::Cancel).Subscribe(this, [this] { _menuView->Close(); });
  _menuView->OnClickSkipButton().Subscribe(this, [this] { return SkipAsync(); });
  _menuView->OnClickAutoButton().Subscribe(this, [this] {
    // The saved value is the one that is flipped, and it is written back before it is applied, so
    // the stage and the save agree.
    const auto saved = ADVUserConfigSaveData::Load();
    saved->UserConfig->Auto = !saved->UserConfig->Auto;
    saved->Save();
    ApplyAuto(saved->UserConfig->Auto);
    SoundPlayer::Play(saved->UserConfig->Auto ? OutgameSE::OK : OutgameSE::Cancel);
  });
  // The backlog button is the backlog's own opener; the menu adds the window's growth.
  _backlogManager->OnOpened.Subscribe(this, [this] { return OpenBacklogAsync(); });
  AddSE(_menuView->OnClickCloseBacklogButton(), OutgameSE::Cancel).Subscribe(this, [this] {
    return CloseBacklogAsync();
  });
  _menuView->OnClickHideUIButton().Subscribe(this, [this] { SetUIActiveAsync(false).Forget(); });
  _menuView->OnClickShowUIButton().Subscribe(this, [this] { SetUIActiveAsync(true).Forget(); });
  // The interface is visible at the start, so the button that brings it back stays hidden until
  // SetUIActiveAsync(false) shows it.
  _menuView->SetShowUIButtonActive(false);
  // Both branches click the real button, so the back key runs the same sound and handler as a tap.
  AndroidBackKey::RegisterCallback(this, [this] {
    if (_backlogManager->IsOpen()) {
      _menuView->ClickCloseBacklogButton();
    } else {
      _menuView->ClickOpenButton();
    }
    return true;
  });
  ApplyAuto(ADVUserConfigSaveData::Load()->UserConfig->Auto);
}

Task<> ADVMenuManager::OpenBacklogAsync() {
  // Held by a local, so input stays blocked until the growth has ended and the coroutine lets go
  // of it.
  const auto block = InputBlockController::BlockWhileHeld();
  _backlogWindow->SetLocalScale(0);
  co_await Tween::Scale(_backlogWindow, 1, BacklogScaleSeconds).SetEase(Ease::OutCubic);
}

Task<> ADVMenuManager::CloseBacklogAsync() {
  const auto block = InputBlockController::BlockWhileHeld();
  _backlogWindow->SetLocalScale(1);
  co_await Tween::Scale(_backlogWindow, 0, BacklogScaleSeconds).SetEase(Ease::InCubic);
  // Comes after the awaited shrink; called earlier, it would reach the manager before the
  // animation had played.
  _backlogManager->OnClickLogEvent();
}

// Applies the mode without saving it, which lets Start use it for the stored value as well.
void ADVMenuManager::ApplyAuto(bool isAutoOn) {
  _menuView->ToggleAutoUI(isAutoOn);
  if (isAutoOn) _menuView->Close();
  _messageManager->SetIsAutoOn(isAutoOn);
  // The action holds its own copy of the flag, so a new one has to be set at each change. The auto
  // indicator and the finish icon are opposites: one is on exactly when the other is off.
  _messageManager->SetTargetWindowSetAction([isAutoOn](const Ref<ADVViewMessageWindow>& window) {
    if (!window) return;
    window->SetAutoIndicatorActive(isAutoOn);
    window->SetFinishIconEnabled(!isAutoOn);
  });
  for (const auto& title : _titleAnimations) {
    title->AllowPause = !isAutoOn;
    // A title may already be paused when auto comes on, so it is released here as well as being
    // barred from further pauses.
    if (isAutoOn && title->IsBeingPaused()) title->Unpause();
  }
}

Task<> ADVMenuManager::SkipAsync() {
  const auto instance = ADVInstanceManager::Current();
  // Leaves before the skip flag is touched when no story is running.
  if (!instance) co_return;
  // Set before the story is left, because AdvPlayer sends this flag to the server when it reports
  // the episode as read.
  ADVStarterZVN::IsSkipped = true;
  const auto episodes = AdvPlayer::CurrentEpisodes();
  const auto first = episodes.FirstOrDefault();
  const auto master = first ? first->Master() : nullptr;
  // An episode leads to a live only if its row has a positive live id and the live is still ahead.
  // ResumeAfterLiveAsync marks its copy of the episode with ADVCommandMoveToLive, so with live id
  // 7 the first skip opens the live, while a skip after it just ends the story.
  const bool toLive =
      master && master->ADVLiveID > 0 && first->GoToAfterCommandType != std::type_index(typeid(ADVCommandMoveToLive));
  const auto block = InputBlockController::BlockWhileHeld();
  if (toLive) {
    Log::Info("「ライブへ移動」コマンド(スキップ時実行)が実行されました");
    co_await AdvPlayer::MoveToLiveAsync(master->ADVLiveID, episodes);
  } else {
    co_await instance->DestroyAsync();
  }
}

Task<> ADVMenuManager::SetUIActiveAsync(bool active) {
  // The picture is to be looked at; the menu's window comes back closed.
  if (!active) _menuView->Close();
  _menuView->SetShowUIButtonActive(!active);
  const auto window = _messageManager->TargetWindow();
  // The message window and the menu fade together, and the task ends when both are done. Without a
  // target window only the menu fades.
  co_await WhenAll(FadeGroupAsync(window ? window->GetGameObject() : nullptr, active),
                   FadeGroupAsync(_menuView->GetGameObject(), active));
}

Task<> ADVMenuManager::FadeGroupAsync(Ref<GameObject> target, bool active) {
  if (!IsAlive(target)) co_return;
  const auto group = target->GetOrAddComponent<CanvasGroup>();
  // Taps are off during the fade in either direction, and come back only if the group ends up
  // visible. At zero alpha it would otherwise still catch taps meant for what lies beneath.
  group->SetBlocksRaycasts(false);
  co_await Tween::Fade(group, active ? 1 : 0, UIFadeSeconds);
  group->SetBlocksRaycasts(active);
}

REGISTER(ADVMenuManager, _menuView, _messageManager, _backlogManager, _backlogWindow, _titleAnimations);

}  // namespace Game
