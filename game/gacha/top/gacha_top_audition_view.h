#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/gacha_service.h"

namespace Game {

/// An audition gacha's panel on the top: the adoptions left, and the results drawn so far.
class GachaTopAuditionView : public Component {
  COMPONENT(GachaTopAuditionView, Component);

 public:
  /// Shown only for an audition gacha's draw.
  void Render(const Ref<GachaDrawMaster>& master, const Ref<Shared::GachaAuditionCount>& count);
  /// The draw rendered last, at each press of the results button.
  Observable<Ref<GachaDrawMaster>> OnClickResult() const;
  /// What an audition gacha is, once on this device, while one is open.
  Task<> ShowDescriptionPopupAsync(Ref<GachaMaster> gachaMaster);
  /// The popup belongs to the scene, and goes with it.
  void HideDescriptionPopup();

 private:
  Ref<Text> _textLeftLimit;
  Ref<GameObject> _objLeftLimit;
  Ref<Button> _gachaResultButton;
  Ref<GachaDrawMaster> _master;
  Ref<ZVNPopupContentBase> _descriptionPopup;
};

}  // namespace Game
