#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/async/main_thread.h"
#include "engine/rpc/hub.h"
#include "engine/rpc/rpc_channel.h"
#include "pumice/config.h"
#include "tests/support/calls.h"

/// What the tests of the room servers share: a client's log of what its hub heard, and the loop that lets the
/// broadcasts arrive.
namespace DevServer {

/// What one member's client heard from the room, one line a message ("stamp 12 3"), in order.
class HeardLog : public RefCounted {
 public:
  bool Has(const std::string& what) const { return Log.Contains(what); }

  Array<std::string> Log;

 protected:
  template <class... Values>
  void Note(const std::string& what, Values... values) {
    std::string line = what;
    ((line += " " + std::to_string(values)), ...);
    Log.Add(line);
  }
};

/// A client of the room server at `address`, whose broadcasts go to `receiver`.
template <class HubType, class Receiver>
HubType ConnectHub(const std::string& address, const Ref<Receiver>& receiver) {
  return ResultOf(ConnectHubAsync<HubType>(
      RpcChannel::Create(address, Pumice::Config::Instance().Network.RootCertificates), receiver));
}

/// Runs the broadcasts that arrive until `done`, and fails the test if that takes ten seconds.
inline void RunBroadcastsUntil(const std::function<bool()>& done, const std::string& what) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), until) << "nobody heard " << what;
    MainThread::WaitForPost(std::chrono::milliseconds(20));
    MainThread::RunPosted();
  }
}

}  // namespace DevServer
