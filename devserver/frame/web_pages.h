#pragma once

#include <functional>
#include <optional>
#include <string>

#include "devserver/prelude.h"

namespace DevServer {

/// The dev server's own web pages, served over HTTP below /pages/NAME. A page is written from its query alone, on the
/// HTTP port's threads, so it reads no player's state. Pages register themselves once, before the server starts:
///
///   const WebPage guide("mission-guide", [](const WebPage::Query&) { return "<h1>...</h1>"; });
class WebPage {
 public:
  using Query = Map<std::string, std::string>;
  using Writer = std::function<std::string(const Query& query)>;

  WebPage(std::string name, Writer write);

  /// The page of that name, or none.
  static std::optional<std::string> Write(const std::string& name, const Query& query);
  static bool Exists(const std::string& name);
};

}  // namespace DevServer
