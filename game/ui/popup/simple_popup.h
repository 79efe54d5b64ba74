#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// A popup that is a stack of elements, in the order in which they were added. It scrolls when they are too many.
class SimplePopup : public ZVNPopupContentBase {
  COMPONENT(SimplePopup, ZVNPopupContentBase);

 public:
  template <class Element>
  Task<Ref<Element>> AddComponentAsync() {
    return CreateComponentAsync<Element>(_stack);
  }
  Task<> AddTextAsync(std::string message);
  /// A picture as wide as the popup, which scrolls if it is tall.
  Task<> AddScrollImageAsync(std::string path);

 private:
  Ref<GameObject> _stack;
};

}  // namespace Game
