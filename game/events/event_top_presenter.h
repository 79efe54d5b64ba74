#pragma once

#include <functional>

#include "game/events/event_scene_base.h"
#include "pumice/scene/scene_manager.h"
#include "shared/enums/event_enums.h"
#include "shared/services/event_service.h"

namespace Game {

class EventCommonButtonsView;
class EventInfoView;
class EventNextEpisodeView;
class EventNextRewardView;

/// What an event type's module is handed when the event top loads it.
struct EventTopParts {
  Ref<EventInfo> Info;
  Ref<EventMaster> Master;
  Ref<EventCommonButtonsView> Buttons;
  Ref<EventInfoView> InfoView;
};

/// The home screen of one event: the player's state in it, its information, next reward, next chapter and common
/// buttons, and the module of its type in a slot of its own.
class EventTopPresenter : public EventSceneBase {
  COMPONENT(EventTopPresenter, EventSceneBase);

 public:
  /// Loads an event type's module into the top and hands it its data.
  using ModuleLoader = std::function<Task<Ref<EventModuleBase>>(const EventTopParts& parts)>;
  /// Each event type registers its module here: the top loads it as it is, and `initialize(module, parts)` hands it
  /// its data. The top unloads it itself, so that it closes once.
  template <class Module, class Initialize>
  static bool RegisterModule(EventType type, Initialize initialize) {
    return AddModuleLoader(type, [initialize](const EventTopParts& parts) {
      return LoadModuleAsync<Module>([initialize, parts](Ref<Module> module) { return initialize(module, parts); });
    });
  }

  Task<> InitializeAsync(Ref<EventMaster> event);
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;
  Task<> CloseAsync() override;

  /// Slot and growth events keep their module for the whole term, the others only while open for play.
  bool IsEventOpen() const;

 private:
  static bool AddModuleLoader(EventType type, ModuleLoader loader);
  template <class Module>
  static Task<Ref<EventModuleBase>> LoadModuleAsync(std::function<Task<>(Ref<Module>)> initialize) {
    co_return co_await SceneManager::LoadModuleAsync<Module>(std::move(initialize), /*autoUnload=*/false);
  }

  Task<> LoadDecorationsAsync();
  Task<> SetDataAsync();
  void SubscribeRewardRanking(const Ref<EventInfoView>& view, const Map<std::pair<int, int>, Ref<EventRank>>& ranks);
  void SubscribeRewardRankingForRave(const Ref<EventInfoView>& view);
  /// `onClose` runs as the player closes them.
  Task<> ShowTipsAsync(bool forceRead, std::function<void()> onClose = {});
  Task<> ShowDefeatedBossRewardsAsync();
  Task<> LoadUniqueEventModuleAsync();
  Map<std::pair<int, int>, Ref<EventRank>> Ranks() const;

  /// The event's own decorations, behind the screen's content and in front of it.
  Ref<Transform> _decorationContainerBack;
  Ref<Transform> _decorationContainerFront;
  Array<Ref<EventInfoView>> _infoViews;
  Ref<EventNextRewardView> _nextRewardView;
  Ref<EventNextRewardView> _growthRewardView;
  Ref<EventNextEpisodeView> _nextEpisodeView;
  Ref<EventCommonButtonsView> _buttons;
  Ref<Text> _eventFinishedMessage;

  Ref<EventInfo> _data;
  Ref<EventModuleBase> _module;
};

}  // namespace Game
