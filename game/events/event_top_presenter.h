#pragma once

#include <functional>

#include "game/app/event_kind.h"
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
  /// Loads `Module` into a top, for an event kind's `LoadTopModuleAsync`: `initialize(module)` hands it its data.
  template <class Module>
  static Task<Ref<EventModuleBase>> LoadModuleAsync(std::function<Task<>(Ref<Module>)> initialize) {
    co_return co_await SceneManager::LoadModuleAsync<Module>(std::move(initialize), /*autoUnload=*/false);
  }

  Task<> InitializeAsync(Ref<EventMaster> event);
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;
  Task<> CloseAsync() override;

  /// Whether the module is loaded: while the event is open for play, or all its term where its kind keeps it so.
  bool IsEventOpen() const;

 private:
  /// Makes one information panel for each type of event, of the template that the type's kind names.
  void BuildInfoViews();
  Task<> LoadDecorationsAsync();
  Task<> SetDataAsync();
  void SubscribeRewardRanking(const Ref<EventInfoView>& view, const EventRanks& ranks);
  /// `onClose` runs as the player closes them.
  Task<> ShowTipsAsync(bool forceRead, std::function<void()> onClose = {});
  Task<> LoadUniqueEventModuleAsync();
  /// What the event's kind is handed of the top, for its module and once the top has opened.
  EventTopParts TopParts() const;
  EventRanks Ranks() const;

  /// The event's own decorations, behind the screen's content and in front of it.
  Ref<Transform> _decorationContainerBack;
  Ref<Transform> _decorationContainerFront;
  /// Where the information panels stand.
  Ref<Transform> _infoViewParent;
  /// By the value of the type.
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
