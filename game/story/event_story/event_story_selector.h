#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

/// A running event's way into its story: the player's points, the chapter they open next, and the chapter select of
/// the event at those points. An event's screens put one in their layout as `<EventStorySelector>`.
class EventStorySelector : public Component {
  COMPONENT(EventStorySelector, Component);

 public:
  /// Once, as the owner's screen is set up.
  void Initialize(Ref<EventMaster> master, int point);
  /// "第N話開放まで" for the first chapter that the points do not open yet, or that all are open.
  static std::string NextEpisodeText(const EventMaster& master, int point);

 private:
  void RenderNextEpisodeText();
  void RenderCurrentPoint();

  Ref<Button> _button;
  Ref<Text> _nextEpisodeText;
  Ref<Text> _currentAudienceValue;
  Ref<EventMaster> _master;
  int _point = 0;
};

}  // namespace Game
