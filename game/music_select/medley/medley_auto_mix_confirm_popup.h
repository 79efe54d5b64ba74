#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// Shows the order that the automatic mix proposes.
class MedleyAutoMixConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(MedleyAutoMixConfirmPopup, ZVNPopupContentBase);

 public:
  /// True when the player takes it.
  Task<bool> ShowAsync(Array<Ref<MusicMaster>> musics);

 private:
  Array<Ref<RawImage>> _jackets;
  Array<Ref<Text>> _texts;
};

}  // namespace Game
