#pragma once

#include "engine/rpc/rpc_client.h"
#include "engine/rpc/rpc_exception.h"
#include "game/prelude.h"

namespace Game {

/// Puts every failure of a call to the player, in its standard dialogue, except the refusals that its caller handles
/// itself (`Operation::Handling`). Unless the player retries, the failure then goes on to the caller, marked as
/// explained, with input no longer blocked; one that the caller handles goes on at once, without a word. A quiet call
/// (`CallOptions::IsQuiet`) blocks nothing, and every failure of it goes on so, after the silent retries of a reset.
class ErrorHandlingFilter final : public ClientFilter {
 public:
  /// A connection that the server has dropped while idle is tried again this often before the player is asked.
  static constexpr int SilentResetRetries = 3;

  /// Puts a failure to the player as this filter does, for one that an outer filter meets, such as an answer's
  /// response base that cannot be read; a live's finish, which that leaves kept, as this filter tells its own failures.
  static Task<> ExplainAsync(RpcException error, std::string methodPath = "");
  /// Fails the flow that received an answer with a value that cannot be right, such as a negative count, as one that
  /// could not be read: the player is told once, the flow ends and its screen stays.
  ///
  ///   if (count < 0 || count == INT_MAX) co_await ErrorHandlingFilter::RefuseAnswerAsync("a count of recoveries");
  [[nodiscard]] static Task<> RefuseAnswerAsync(std::string what);
  /// The same for an answer that leaves the game unsure of what the server now holds, such as a step of the tutorial
  /// that it does not know: the player is told, the title loads, and its start asks the server again.
  [[nodiscard]] static Task<> RefuseAnswerAndReturnAsync(std::string what);

  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override;

 private:
  /// Puts a failure to the player as `ExplainAsync` does, with a note after its own words.
  static Task<> ExplainWithNoteAsync(RpcException error, std::string note);
  static Task<> ExplainFinishAsync(std::string methodPath, RpcException error);
  static Task<ResponseContext> SendForPlayerAsync(Ref<RequestContext> context, Next next);
  static Task<ResponseContext> SendQuietlyAsync(Ref<RequestContext> context, Next next);
};

}  // namespace Game
