#pragma once

#include "game/settings/multi_tab_option_popup.h"

namespace Game {

/// The settings that are not about playing a live.
class SystemOptionPopup : public MultiTabOptionPopup {
  COMPONENT(SystemOptionPopup, MultiTabOptionPopup);

 public:
  enum class Tabs { Sound, Notification, View, Streaming };

  Task<> ShowAsync() override { return ShowAsync(Tabs::Sound); }
  Task<> ShowAsync(Tabs firstSightTab);
};

}  // namespace Game
