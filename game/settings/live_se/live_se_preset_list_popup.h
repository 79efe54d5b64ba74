#pragma once

#include "engine/reactive/subject.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Shared {
struct LiveSE;
}

namespace Game {

class LiveSEPresetListView;

/// The player's presets of tap sounds, to try, rename, reset, apply and edit.
class LiveSEPresetListPopup : public ZVNPopupContentBase {
  COMPONENT(LiveSEPresetListPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;
  /// The id of the preset that was handed to the setting scene.
  Observable<int> OnLoadScene() const { return _onLoadScene; }

 private:
  Task<> RenameAsync(Ref<LiveSE> preset, std::string name);
  Task<> ResetAsync(Ref<LiveSE> preset);
  /// Changes the listed preset only once the server has taken the edited copy.
  Task<bool> StoreAsync(Ref<LiveSE> preset, Ref<LiveSE> edited);
  Task<> ApplyAsync(Ref<LiveSE> preset);
  void Edit(const Ref<LiveSE>& preset);

  Ref<LiveSEPresetListView> _listView;
  Subject<int> _onLoadScene;
};

}  // namespace Game
