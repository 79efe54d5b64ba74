#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "devserver/prelude.h"
#include "engine/core/map.h"
#include "engine/core/strings.h"

namespace httplib {
class Server;
}

namespace DevServer {

/// What a page below /pages/ answers: a page, or with `Location` a redirection.
struct PageAnswer {
  int Status = 200;
  std::string Html;
  std::string Location;
};

/// Text made safe to stand in a page's markup or attribute.
std::string HtmlEscape(std::string_view text);

/// Plain HTTP on loopback: downloads below /files/REVISION/, web pages below /pages/, and control commands posted to
/// /control/TOKEN. The token
/// keeps web pages, which can reach loopback too, from giving commands. The functions run on the port's own threads.
class HttpPort {
 public:
  struct Routes {
    /// Nothing gives 404, an error 503.
    std::function<std::optional<Bytes>(const std::string& name)> ReadFile;
    /// An error's message is the reply, with 400.
    std::function<std::string(const std::string& line)> RunCommand;
    /// A page by name and query; nothing gives 404.
    std::function<std::optional<PageAnswer>(const std::string& name, const Map<std::string, std::string>& query)>
        ReadPage;
    std::string ControlToken;
  };

  /// Takes any free port when `preferredPort` is 0 or busy.
  HttpPort(int preferredPort, Routes routes);
  ~HttpPort();

  int Port() const { return _port; }
  std::string FilesUrl() const { return Origin() + "/files"; }
  std::string PagesUrl() const { return Origin() + "/pages"; }
  std::string ControlUrl() const { return Origin() + "/control/" + _routes.ControlToken; }

 private:
  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(_port); }

  Routes _routes;
  std::unique_ptr<httplib::Server> _server;
  int _port;
  std::thread _thread;
};

}  // namespace DevServer
