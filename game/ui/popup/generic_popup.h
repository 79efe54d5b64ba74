#pragma once

#include "engine/reactive/subject.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/generic_popup_data.h"

namespace Game {

class CustomHrefCommand;
class InformationContentsView;

/// A popup that the server or a table defines: texts with links, pictures, and buttons that close it and follow a link.
class GenericPopup : public ZVNPopupContentBase {
  COMPONENT(GenericPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(int64_t id, GenericPopupDataCategory category);
  Task<> ShowAsync(Ref<GenericPopupData> data);
  /// Leaves the title as it is.
  Task<> ShowAsync(Array<Ref<InformationContent>> contents, Array<Ref<PopupButtonData>> buttons);

  /// A link or a button leads to another scene.
  Observable<> OnLoadScene() const { return _loadSceneSubject; }

 private:
  void Follow(const CustomHrefCommand& command);

  Ref<InformationContentsView> _content;
  Subject<> _loadSceneSubject;
};

}  // namespace Game
