#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/app/links/custom_href_command.h"

namespace Game {

/// A `<link=Id>Text</link>` of a rich text.
struct TextLink {
  std::string Id;
  std::string Text;
};

/// Beside a `Text`: reports taps on its links.
class TextLinkNotifier : public Component, public IPressHandler {
  COMPONENT(TextLinkNotifier, Component);

 public:
  Observable<TextLink> OnClickLink() const { return _onClickLink; }
  Observable<CustomHrefCommand> OnClickLinkAsCustomHref() const;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;

  Subject<TextLink> _onClickLink;
};

}  // namespace Game
