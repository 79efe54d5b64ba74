#pragma once

#include "engine/scene/component.h"
#include "game/masters/items/campaign_master.h"
#include "game/prelude.h"

namespace Game {

/// `<CampaignButton>`: a picture that advertises a campaign. The one in a layout is a hidden original.
class CampaignButton : public Component {
  COMPONENT(CampaignButton, Component);

 public:
  /// Puts a copy beside this one for each campaign that runs there now, the oldest first.
  void Create(CampaignButtonDisplayLocation location);

 private:
  /// Shows the button once its picture is there.
  Task<> InitializeAsync(Ref<CampaignButtonMaster> master);

  Ref<Button> _button;
  Ref<RawImage> _image;
  Ref<Text> _text;
};

}  // namespace Game
