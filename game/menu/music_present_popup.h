#pragma once

#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/music_service.h"

namespace Game {

/// One song that the player has received, and from whom.
class MusicPresentCell : public SelectableListItemViewBase<Ref<MusicPresent>> {
  COMPONENT(MusicPresentCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<MusicPresent>& present) override;

 private:
  void Start() override;

  Ref<RawImage> _jacket, _stamp;
  Ref<LoopText> _musicName, _message;
  Ref<Button> _stampButton;
  Ref<Text> _dateBody;
  Ref<ProfileView> _profileView;
  Ref<GameObject> _adminPresentView;

  int _stampId = 0;
};

/// The list of those.
class MusicPresentListView : public SelectableVerticalGridListManager<MusicPresentCell, Ref<MusicPresent>> {
  COMPONENT(MusicPresentListView, SelectableVerticalGridListManager);
};

/// The songs that the player has been given, newest first.
class MusicPresentPopup : public ZVNPopupContentBase {
  COMPONENT(MusicPresentPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;

 private:
  Ref<MusicPresentListView> _view;
};

}  // namespace Game
