#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {

class Text;

/// The system's toast: a short message that fades in over everything, takes no touches and leaves by itself.
class ToastView : public Component {
  COMPONENT(ToastView, Component);

 public:
  /// Takes the place of the toast that is showing.
  static void Show(const std::string& message);

 private:
  Task<> PlayAsync();

  Ref<Text> _message;
};

}  // namespace Engine
