#pragma once

#include "pumice/popup/popup_content_base.h"

namespace Pumice {

/// Puts "Popup/Content/" + a class's name into the frame "Popup/Popup".
class PopupCreator {
 public:
  /// The content, invisible until it is shown. Empty when a template is missing.
  template <class T>
  static Task<Ref<T>> CreateAsync() {
    return Task<Ref<T>>::FromResult(Create(TypeOf<T>()).template As<T>());
  }
  /// The same for a class that is known only by name.
  static Ref<PopupContentBase> Create(const Type& content);
};

}  // namespace Pumice
