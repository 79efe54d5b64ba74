/*
 * Answers HTTP requests from a table of handlers keyed by path and logs the paths asked for. The
 * constructor binds a port, starts a listening thread and waits until the server runs; the
 * destructor stops the server and then joins the thread. Requests arrive on the server's threads
 * while a test calls Serve and TakeRequests from its own, so one mutex guards both the handlers
 * and the log.
 */
#include "tests/support/web_server.h"

#include <httplib.h>

namespace Engine {

struct WebServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(Mutex);
    // Dropping the leading slash makes a request for "/a/b" find the handler for "a/b". An unknown
    // path gets an empty handler, which becomes the 404 below. The handler is copied so that it
    // can run unlocked, and may then call Serve itself without a deadlock.
    const Handler handler = Handlers[Requests.emplace_back(request.path.substr(1))];
    lock.unlock();

    const Message asked{.Body = request.body, .Headers = {request.headers.begin(), request.headers.end()}};
    const Message answer = handler ? handler(asked) : Message{.Status = 404, .Body = "Not here"};
    response.status = answer.Status;
    for (const auto& [name, value] : answer.Headers) response.set_header(name, value);
    if (!answer.BreakOff) return response.set_content(answer.Body, "application/octet-stream");
    // The full length is announced but half is written, 5 bytes of 10, and returning false drops
    // the connection. The answer is captured by value because this runs after Answer has returned.
    response.set_content_provider(answer.Body.size(), "application/octet-stream", [answer](size_t, size_t, auto& sink) {
      sink.write(answer.Body.data(), answer.Body.size() / 2);
      answer.BreakOff();
      return false;
    });
  }

  httplib::Server Server;
  int Port = 0;
  std::thread Thread;
  std::mutex Mutex;
  std::map<std::string, Handler> Handlers;
  std::vector<std::string> Requests;
};

WebServer::WebServer() : _state(std::make_unique<State>()) {
  const auto answer = std::bind_front(&State::Answer, _state.get());
  _state->Server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
  // An idle connection would hold up the server's end.
  _state->Server.set_keep_alive_max_count(1);
  // Binding before the thread starts means the port is known by the time Url can be called.
  _state->Port = _state->Server.bind_to_any_port("127.0.0.1");
  _state->Thread = std::thread([this] { _state->Server.listen_after_bind(); });
  while (!_state->Server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  _state->Server.stop();
  _state->Thread.join();
}

std::string WebServer::Url() const { return "http://127.0.0.1:" + std::to_string(_state->Port) + "/"; }

void WebServer::Serve(const std::string& path, Message answer) {
  Serve(path, [answer](const Message&) { return answer; });
}

void WebServer::Serve(const std::string& path, Handler handler) {
  const std::lock_guard lock(_state->Mutex);
  _state->Handlers[path] = std::move(handler);
}

std::vector<std::string> WebServer::TakeRequests() {
  const std::lock_guard lock(_state->Mutex);
  return std::exchange(_state->Requests, {});
}

}  // namespace Engine
