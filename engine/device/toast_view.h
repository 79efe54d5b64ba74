#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {

class Image;
class Text;

/// The system's toast: a short message that fades in over everything, takes no touches and leaves by itself.
class ToastView : public Component {
  COMPONENT(ToastView, Component);

 public:
  /// Takes the place of the toast that is showing.
  static void Show(const std::string& message);

 private:
  Task<> PlayAsync();
  /// Moves the toast from its place near the bottom to the nearest place where it keeps some room from every text of
  /// the screen, or else where it covers the least, so that a row of buttons along the bottom still shows.
  void MoveClearOfTexts();

  Ref<Text> _message;
  Ref<Image> _panel;
};

}  // namespace Engine
