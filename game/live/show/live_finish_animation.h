#pragma once

#include "engine/scene/component.h"
#include "game/live/live_ending.h"
#include "game/prelude.h"

namespace Game {

class LiveModel;
class LiveStartInfo;

/// Clears the lanes away at the end of a live, and announces how it went.
class LiveFinishAnimation : public Component {
  COMPONENT(LiveFinishAnimation, Component);

 public:
  /// Which ending is announced, as the live's mode answers it.
  using Type = LiveEnding;

  /// Ends when the announcement has been shown and the members have had their say.
  Task<> PlayAsync(Ref<LiveStartInfo> startInfo, Ref<LiveModel> model, Type type);
  void RegisterHideObject(const ObjectRef& object) { _hideObjects.Add(object); }

 private:
  void PlaySounds(const LiveModel& model, Type type) const;

  Array<Ref<GameObject>> _hideObjects;
  Ref<GameObject> _container;
  /// Before the announcement, and while it shows.
  Array<int> _waitMilliseconds;
  /// How much louder or quieter than usual the crowd is, by score rank.
  Array<int> _seOffsets;
};

}  // namespace Game
