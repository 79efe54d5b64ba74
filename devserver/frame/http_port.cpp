/*
 * Serves files, pages and control commands over HTTP by handing each request to one of the
 * functions in `Routes`. The constructor sets the routes, binds a port and starts a listening
 * thread; the destructor stops and joins it. Handlers run on a pool of threads and capture `this`,
 * so the functions in `Routes` must bear concurrent calls.
 */
#include "devserver/frame/http_port.h"

#include <httplib.h>

namespace DevServer {
namespace {

constexpr char Loopback[] = "127.0.0.1";
/// A connection holds a thread while it is kept alive, and one client downloads eight files at a time.
constexpr int ThreadCount = 24;

// Without this the library would choose the reply to an exception; here the caller picks the
// status, and the error's message becomes the body.
template <class Work>
void ReplyOrFail(httplib::Response& response, int failureStatus, Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    response.status = failureStatus;
    response.set_content(error.what(), "text/plain; charset=utf-8");
  }
}

}  // namespace

// One pass over the input, so the ampersand of an entity just written is not escaped again. Both
// kinds of quote are replaced, so the text fits an attribute quoted either way.
std::string HtmlEscape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

HttpPort::HttpPort(int preferredPort, Routes routes)
    : _routes(std::move(routes)), _server(std::make_unique<httplib::Server>()), _port(preferredPort) {
  // The server takes ownership of the pool and deletes it when listening ends.
  _server->new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
  _server->set_tcp_nodelay(true);
  // An idle connection gives its thread back after one second.
  _server->set_keep_alive_timeout(1);
  // The default would also let a second server share the port.
  _server->set_socket_options([](int socket) {
    const int enabled = 1;
    // Lets a restarted server bind its former port while old connections still linger in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
  });
  // The segment after /files/ is matched but not used: "/files/7/Master/a" asks for "Master/a",
  // whatever the revision in the address.
  _server->Get("/files/[^/]*/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
    ReplyOrFail(response, 503, [&] {
      if (const std::optional<Bytes> file = _routes.ReadFile(request.matches[1])) {
        response.set_content(AsText(*file).data(), file->size(), "application/octet-stream");
      } else {
        response.status = 404;
      }
    });
  });
  _server->Get("/pages/([A-Za-z0-9_-]+)", [this](const httplib::Request& request, httplib::Response& response) {
    ReplyOrFail(response, 503, [&] {
      Map<std::string, std::string> query;
      // The first value of a repeated parameter wins: "id=1&id=2" gives 1.
      for (const auto& [name, value] : request.params) query.TryAdd(name, value);
      if (const std::optional<PageAnswer> page =
              _routes.ReadPage ? _routes.ReadPage(request.matches[1], query) : std::nullopt) {
        // A location takes precedence over `Status` and `Html`. 303 makes the browser fetch it
        // with GET.
        if (!page->Location.empty()) return response.set_redirect(page->Location, 303);
        response.status = page->Status;
        response.set_content(page->Html, "text/html; charset=utf-8");
      } else {
        response.status = 404;
        response.set_content("<h1>ページが見つかりません</h1>", "text/html; charset=utf-8");
      }
    });
  });
  // The token becomes part of a route pattern, so it must hold no characters special to regular
  // expressions; the hex digits that `Identity` makes hold none.
  _server->Post(
      "/control/" + _routes.ControlToken, [this](const httplib::Request& request, httplib::Response& response) {
        ReplyOrFail(response, 400,
                    [&] { response.set_content(_routes.RunCommand(request.body), "text/plain; charset=utf-8"); });
      });

  // From here `_port` is the port really bound, which the URLs are built from, or negative when
  // none could be had.
  if (_port == 0 || !_server->bind_to_port(Loopback, _port)) _port = _server->bind_to_any_port(Loopback);
  if (_port < 0) throw IoError("Cannot listen for HTTP on loopback.");
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // Until it runs, a request to stop would be lost.
  while (!_server->is_running()) std::this_thread::yield();
}

// The thread uses `_server`, so it must have ended before the members are destroyed.
HttpPort::~HttpPort() {
  _server->stop();
  _thread.join();
}

}  // namespace DevServer
