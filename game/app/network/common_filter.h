#pragma once

#include "engine/reactive/observable.h"
#include "engine/rpc/rpc_client.h"
#include "game/prelude.h"
#include "pumice/crypto/crypto_manager.h"
#include "shared/services/call_bases.h"

namespace Game {

/// Enciphers each call and gives it its headers, then applies what comes with every answer: the clock, the session,
/// badges, and the data revision with its downloads. A quiet call (`CallOptions::IsQuiet`), which may go beside the
/// player's, applies no revision, whose downloads and offer wait for the player's next call, blocks no touch, and
/// leaves its answer's news unread once a player's call has gone out after it, since that call's is newer.
class CommonFilter final : public ClientFilter {
 public:
  /// From this many bytes on, a download is offered first and shows its progress.
  static constexpr int64_t OfferedDownloadSize = 1'048'576;

  CommonFilter();

  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override;

  /// What a call marked `UseRequestToken` carries, unless its caller gives one of its own in its headers.
  static std::string NewRequestToken();

  /// The answers that name cleared missions, once their downloads are done.
  static Observable<Ref<ResponseBase>> OnMissionsCleared();
  /// While held, those answers wait, and are handed on in order as the last hold goes: a notice that the player reads
  /// first, such as what a live counted later brought, is not covered by the missions that it cleared.
  static Disposable HoldMissionsCleared();

  /// Names the folder of the newest revision's files.
  std::string RevisionHash;

 private:
  void Seal(RequestContext& context) const;
  /// Throws `RpcException` with `RpcStatus::DataLoss` when it cannot be read.
  Ref<ResponseBase> ReadBase(const ResponseContext& response) const;
  Task<> ApplyAsync(Ref<ResponseBase> base, bool skipsRevision);

  Task<ResponseContext> SendForPlayerAsync(Ref<RequestContext> context, Next next);
  Task<ResponseContext> SendQuietlyAsync(Ref<RequestContext> context, Next next);

  Ref<RequestBase> _requestBase = New<RequestBase>();
  /// Counts the calls that were not quiet, as they go out.
  int64_t _playerCallsSent = 0;
  CryptoManager _cryptoManager;
};

}  // namespace Game
