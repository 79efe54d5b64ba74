#pragma once

#include "engine/rpc/rpc_client.h"
#include "game/prelude.h"

namespace Game {

/// Lets one call through at a time, from its start until its downloads and dialogues are over.
class SequentialFilter final : public ClientFilter {
 public:
  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override;

 private:
  bool _connecting = false;
};

/// Shows the global objects' "ConnectingCanvas" for the length of a call.
class ConnectingDisplayFilter final : public ClientFilter {
 public:
  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override;

 private:
  Ref<Canvas> _canvas;
};

}  // namespace Game
