#pragma once

#include <functional>

#include "game/app/modules/fade_module_base.h"
#include "game/scaffold/character/character_module.h"
#include "pumice/scene/scene_manager.h"

namespace Shared {
struct HomeDataResponse;
}

namespace Game {

class BeginnersButton;
class CampaignButton;
class HomeAndMenuButtons;
class HomeBackgroundView;
class HomeEventView;
class HomeMissionView;
class HomeNotifyIconsView;
class HomeTabView;
class MenuButtonModule;
class StatusHeaderModule;

/// The screen that the player comes back to between everything else. What it shows on arrival is in
/// home_opening_tasks.cpp.
class HomePresenter : public FadeModuleBase {
  COMPONENT(HomePresenter, FadeModuleBase);

 public:
  MARKS(BGM{"bgm_0002"}, CharacterModule::HideMessageWindow{}, Uninterruptible{.UntilOpened = true});

  /// Queues something to show, in its turn, when home has next opened. A task that leads elsewhere ends as cancelled,
  /// which leaves the rest for the next visit.
  static void AddOpenTask(std::function<Task<>()> start);
  /// Forgets the queue, and what had been unlocked at the last visit.
  static void ResetTasks();

  Task<> InitializeAsync() override;
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  static void ShowForcedMap();
  void ConnectButtons();
  Task<> ShowInformationListAsync();
  Task<> ShowPresentListAsync();
  Task<> ConfirmReturnToTitleAsync();

  Task<> GetHomeDataAsync();
  void ShowHomeData();
  Task<> PlayLoginPerformancesAsync();
  Task<> ShowMileageRanksAsync();
  Task<> NotifyNextMileageRankAsync();
  /// A performance stays loaded until the next one, or home, has covered it.
  template <class T, class Initializer = std::nullptr_t>
  Task<Ref<T>> LoadLoginModuleAsync(Initializer initializer = nullptr) {
    const Ref<T> module = co_await SceneManager::LoadModuleAsync<T>(initializer, /*autoUnload=*/false);
    co_await UnloadLoginModuleAsync();
    _loginModule = module;
    co_return module;
  }
  Task<> UnloadLoginModuleAsync();

  void QueueOpenTasks();
  Task<> ShowOpenTasksAsync();

  static inline bool _alreadyShowForceMap = false;

  Module<StatusHeaderModule> _statusHeaderModule;
  Module<MenuButtonModule> _menuButtonModule;
  Module<CharacterModule> _characterModule;

  Ref<HomeBackgroundView> _background;
  Ref<HomeAndMenuButtons> _buttonsView;
  Ref<HomeMissionView> _missionView;
  Ref<HomeNotifyIconsView> _notifyView;
  Ref<HomeEventView> _eventView;
  Ref<HomeTabView> _homeTabView;
  Ref<CampaignButton> _campaignButtonBase;
  Ref<BeginnersButton> _beginnersButton;

  Ref<ModuleBase> _loginModule;
  Ref<HomeDataResponse> _data;
};

}  // namespace Game
