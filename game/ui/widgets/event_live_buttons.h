#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

/// The lives that one type of event offers beside its panel on the live hub, as that type's own buttons. The hub
/// holds one for each type that has such lives and renders the one of the current event.
class EventLiveButtons : public Component {
  COMPONENT(EventLiveButtons, Component);

 public:
  virtual Task<> RenderAsync(Ref<EventMaster> event) = 0;
};

}  // namespace Game
