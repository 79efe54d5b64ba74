#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class FullScreenPopupContentBase;

/// A frame that covers the whole screen, with a title bar and a close button.
class FullScreenPopup : public Component {
  COMPONENT(FullScreenPopup, Component);

 public:
  /// How much of the header line gives way to the close button.
  static constexpr float ShrinkWithCloseButton = 105;

  /// Starts fading in and ends at once.
  Task<> ShowAsync(bool hasCloseButton = true, std::optional<float> lineShrink = {});
  Task<> HideAsync();
  Observable<> OnClose() const;

  void SetTitle(std::string title);
  /// The whole title bar.
  void SetTitleActive(bool isActive);
  void SetContent(const Ref<FullScreenPopupContentBase>& content);

 private:
  void Awake() override;

  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _title;
  Ref<Button> _closeButton;
  Ref<RectTransform> _line;
  Ref<RectTransform> _contentContainer;
  Ref<CanvasScaler> _canvasScaler;
};

/// What a full-screen popup shows. It sets its title, fills itself and calls `ShowAsync`.
class FullScreenPopupContentBase : public Component {
  COMPONENT(FullScreenPopupContentBase, Component);

 public:
  void Initialize(const Ref<FullScreenPopup>& frame) { _popup = frame; }
  void SetTitle(std::string title) { _popup->SetTitle(std::move(title)); }
  void SetTitleActive(bool isActive) { _popup->SetTitleActive(isActive); }

  virtual Task<> ShowAsync(bool hasCloseButton = true, std::optional<float> lineShrink = {});
  virtual Task<> HideAsync();

 protected:
  Weak<FullScreenPopup> _popup;
};

/// Puts "Popup/Content/" + a class's name into the frame "Popup/FullScreenPopup".
class FullScreenPopupCreator {
 public:
  /// The content, invisible until it is shown.
  template <class T>
  static Task<Ref<T>> CreateAsync() {
    return Task<Ref<T>>::FromResult(Create(TypeOf<T>()).template Cast<T>());
  }
  /// The same for a class that is known only by name.
  static Ref<FullScreenPopupContentBase> Create(const Type& content);
};

}  // namespace Game
