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
  /// Raises the toast from its place near the bottom to the lowest place where it covers no text of the screen, or
  /// else the least, so that a row of buttons along the bottom still shows.
  void MoveClearOfTexts();

  Ref<Text> _message;
  Ref<Image> _panel;
};

}  // namespace Engine
