#pragma once

#include "engine/rpc/rpc_client.h"
#include "game/prelude.h"

namespace Game {

/// Lets one call through at a time, from its start until its downloads and dialogues are over. A quiet call
/// (`CallOptions::IsQuiet`) waits for the call under way, but goes beside those that come after it.
class SequentialFilter final : public ClientFilter {
 public:
  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override;

 private:
  bool _connecting = false;
};

/// Shows the global objects' "ConnectingCanvas" for the length of a call, unless it is a quiet one.
class ConnectingDisplayFilter final : public ClientFilter {
 public:
  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override;

 private:
  Ref<Canvas> _canvas;
};

}  // namespace Game
