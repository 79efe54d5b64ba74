#pragma once

#include "engine/device/uri.h"
#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice::Plugins {

/// Receives the addresses with which the application is opened.
class URLScheme : public Component {
  COMPONENT(URLScheme, Component);

 public:
  static Observable<Uri> OnOpen();

  /// Throws `FormatError` unless `data` is an absolute address.
  void URLSchemeReceiver(std::string data);

 private:
  void Awake() override;
};

}  // namespace Pumice::Plugins
