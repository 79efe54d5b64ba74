#include "game/story/adv_menu_manager.h"

#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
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

void ADVMenuManager::Start() {
  AddSE(_skipButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { return SkipAsync(); });
  for (const auto& button : _autoButtons) {
    button->OnClick().Subscribe(this, [this] {
      const auto saved = ADVUserConfigSaveData::Load();
      saved->UserConfig->Auto = !saved->UserConfig->Auto;
      saved->Save();
      ApplyAuto(saved->UserConfig->Auto);
      SoundPlayer::Play(saved->UserConfig->Auto ? OutgameSE::OK : OutgameSE::Cancel);
    });
  }
  _backlogManager->OnOpened.Subscribe(this, [this] { return OpenBacklogAsync(); });
  AddSE(_closeBacklogButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { return CloseBacklogAsync(); });
  AddSE(_hideUIButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { SetUIActiveAsync(false).Forget(); });
  AddSE(_showUIButton->OnClick()).Subscribe(this, [this] { SetUIActiveAsync(true).Forget(); });
  _showUIButton->SetActive(false);
  ApplyAuto(ADVUserConfigSaveData::Load()->UserConfig->Auto);
}

Task<> ADVMenuManager::OpenBacklogAsync() {
  const auto block = InputBlockController::BlockWhileHeld();
  _backlogWindow->SetLocalScale(0);
  co_await Tween::Scale(_backlogWindow, 1, BacklogScaleSeconds).SetEase(Ease::OutCubic);
}

Task<> ADVMenuManager::CloseBacklogAsync() {
  const auto block = InputBlockController::BlockWhileHeld();
  _backlogWindow->SetLocalScale(1);
  co_await Tween::Scale(_backlogWindow, 0, BacklogScaleSeconds).SetEase(Ease::InCubic);
  _backlogManager->OnClickLogEvent();
}

void ADVMenuManager::ApplyAuto(bool isAutoOn) {
  _autoButtons[0]->SetActive(isAutoOn);
  _autoButtons[1]->SetActive(!isAutoOn);
  _messageManager->SetIsAutoOn(isAutoOn);
  _messageManager->SetTargetWindowSetAction([isAutoOn](const Ref<ADVViewMessageWindow>& window) {
    if (!window) return;
    window->SetAutoIndicatorActive(isAutoOn);
    window->SetFinishIconEnabled(!isAutoOn);
  });
  for (const auto& title : _titleAnimations) {
    title->AllowPause = !isAutoOn;
    if (isAutoOn && title->IsBeingPaused()) title->Unpause();
  }
}

Task<> ADVMenuManager::SkipAsync() {
  const auto instance = ADVInstanceManager::Current();
  if (!instance) co_return;
  ADVStarterZVN::IsSkipped = true;
  const auto episodes = AdvPlayer::CurrentEpisodes();
  const auto first = episodes.FirstOrDefault();
  const auto master = first ? first->Master() : nullptr;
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
  _showUIButton->SetActive(!active);
  const auto window = _messageManager->TargetWindow();
  co_await WhenAll(FadeGroupAsync(window ? window->GetGameObject() : nullptr, active),
                   FadeGroupAsync(_menuView, active));
}

Task<> ADVMenuManager::FadeGroupAsync(Ref<GameObject> target, bool active) {
  if (!IsAlive(target)) co_return;
  const auto group = target->GetOrAddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  co_await Tween::Fade(group, active ? 1 : 0, UIFadeSeconds);
  group->SetBlocksRaycasts(active);
}

REGISTER(ADVMenuManager, _messageManager, _backlogManager, _menuView, _autoButtons, _skipButton, _closeBacklogButton,
         _hideUIButton, _showUIButton, _backlogWindow, _titleAnimations);

}  // namespace Game
