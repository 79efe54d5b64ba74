#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A real HTTP server on a free loopback port, which runs on threads of its own.
class WebServer {
 public:
  struct Message {
    int Status = 200;
    std::string Body;
    std::map<std::string, std::string> Headers;
    /// When set, half of an answer's body is sent, this is called, and the connection is dropped.
    std::function<void()> BreakOff;
  };
  using Handler = std::function<Message(const Message& request)>;

  WebServer();
  ~WebServer();

  /// Ends with "/".
  std::string Url() const;
  /// Paths have no leading "/". One that has no answer gives 404.
  void Serve(const std::string& path, Message answer);
  void Serve(const std::string& path, Handler handler);
  /// The paths that have been asked for since the last call.
  std::vector<std::string> TakeRequests();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace Engine
