/*
 * Parses the links that open the application and publishes them through one process-wide subject.
 * OnOpen adds the component before handing out the stream, since it is Awake that subscribes to
 * IncomingLinks.
 */
#include "pumice/plugins/url_scheme.h"

#include "engine/device/incoming_links.h"
#include "engine/reactive/subject.h"
#include "pumice/plugins/plugin_receiver.h"

namespace Pumice::Plugins {
namespace {

Subject<Uri>& Opened() {
  static auto& subject = *new Subject<Uri>;
  return subject;
}

}  // namespace

REGISTER(URLScheme, URLSchemeReceiver);

Observable<Uri> URLScheme::OnOpen() {
  PluginReceiver::AddReceiver<URLScheme>();
  return Opened();
}

void URLScheme::Awake() {
  IncomingLinks::OnActivated().Subscribe(this, [this](const std::string& link) { URLSchemeReceiver(link); });
}

void URLScheme::URLSchemeReceiver(std::string data) { Opened().OnNext(Uri::Parse(data)); }

}  // namespace Pumice::Plugins
