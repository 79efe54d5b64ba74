#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

/// Base of every screen of a timed event: it opens over the event's background and plays the event's music, which
/// runs on unbroken from one screen of the same event to the next.
class EventSceneBase : public StandardSceneBase {
  COMPONENT(EventSceneBase, StandardSceneBase);
  // The event's own music, not the menus'.
  MARKS(BGM{});

 public:
  /// The music of an event that names none.
  static constexpr char DefaultMusic[] = "bgm/bgm_0001";

  Task<> FinishOpenAsync() override;

  Ref<EventMaster> Master() const { return _master; }

 protected:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Texture; }
  std::string BackgroundTexturePath() const override;

  /// Set by the derived screen while it initialises, before the screen opens.
  Ref<EventMaster> _master;
};

/// Base of the panel that an event type adds to the event top. It is loaded hidden, shown by the event top with a
/// fade, and fades out under an input block when it closes.
class EventModuleBase : public FadeModuleBase {
  COMPONENT(EventModuleBase, FadeModuleBase);

 public:
  Task<> InitializeAsync() override;
  Task<> CloseAsync() override;
  virtual Task<> ShowAsync();
};

}  // namespace Game
