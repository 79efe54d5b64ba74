#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Where every popup's frame is announced: before it opens, and after it has closed but before it is destroyed.
struct PopupObserver {
  static PopupObserver& Instance() {
    static auto& instance = *new PopupObserver;
    return instance;
  }

  Subject<Ref<Component>> OnShowPopup;
  Subject<Ref<Component>> OnHidePopup;
};

}  // namespace Pumice
