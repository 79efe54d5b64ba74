#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/app/links/custom_href_command.h"
#include "shared/objects/information.h"

namespace Game {

/// The body of a notice, texts with links and pictures in a column: `<Include path="UI/InformationContentsView"/>`.
class InformationContentsView : public Component {
  COMPONENT(InformationContentsView, Component);

 public:
  /// Replaces what is shown. The texts are there at once; the task ends when the pictures are.
  Task<> RenderAsync(Array<Ref<InformationContent>> contents);
  /// The tapped links of whatever is rendered, now or later.
  Observable<CustomHrefCommand> OnClickLinkAsCustomHref() const { return _onClickLink; }

 private:
  void AddText(const std::string& text);
  Task<> AddPictureAsync(std::string path);

  Ref<Text> _text;
  Ref<RawImage> _image;
  Array<Ref<GameObject>> _blocks;
  Subject<CustomHrefCommand> _onClickLink;
};

}  // namespace Game
