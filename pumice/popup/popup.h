#pragma once

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice {

class PopupAnimationBase;
class PopupContentBase;

/// The frame around a popup's content: window, header, bottom buttons, and a button over all that lies outside.
class Popup : public Component {
  COMPONENT(Popup, Component);

 public:
  const Ref<RectTransform>& HeaderArea() const { return _headerArea; }
  const Ref<PopupAnimationBase>& PopupAnimation() const { return _popupAnimation; }
  const Ref<RectTransform>& BottomButtonContainer() const { return _bottomButtonContainer; }

  void SetOutSideButtonInteractable(bool isInteractable);
  Task<> OnClickOutSideAsync() const;
  void SetContent(const Ref<PopupContentBase>& content);

 private:
  void Update() override;

  Ref<RectTransform> _headerArea;
  Ref<RectTransform> _contentContainer;
  Ref<PopupAnimationBase> _popupAnimation;
  Ref<Button> _outSideButton;
  Ref<RectTransform> _bottomButtonContainer;

  Weak<PopupContentBase> _content;
};

}  // namespace Pumice
