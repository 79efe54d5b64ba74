#include "game/app/network/common_filter.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/serialization/message_pack.h"
#include "game/app/download/download_module.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/kept_finish.h"
#include "game/app/network/return_to_title.h"
#include "game/app/network/unread_call.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/texture_cache.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/asset_management/master_loader.h"
#include "pumice/config.h"
#include "pumice/input/input_block_controller.h"

namespace Game {
namespace {

constexpr int RequestTokenSize = 12;

/// The answer's body as its caller reads it: deciphered already where it came from the channel, not yet where a filter
/// further in made it up; as it came where it cannot be, which its caller then fails to read.
Bytes Deciphered(const RequestContext& context, const ResponseContext& response) {
  if (context.IsDecoded || !context.ResponseMutator) return response.Body;
  try {
    return context.ResponseMutator(response.Body);
  } catch (const std::exception&) {
    return response.Body;
  }
}

/// The revision's name is one folder of the files' address: a damaged one must not lead the downloads elsewhere.
bool IsFolderName(std::string_view text) {
  constexpr std::size_t LongestName = 128;
  const auto isNamePart = [](unsigned char each) {
    return std::isalnum(each) || each == '-' || each == '_' || each == '.' || each == '~';
  };
  return !text.empty() && text.size() <= LongestName && text != "." && text != ".." &&
         std::ranges::all_of(text, isNamePart);
}

Subject<Ref<ResponseBase>>& MissionsCleared() {
  static auto& subject = *new Subject<Ref<ResponseBase>>;
  return subject;
}

struct HeldMissions {
  int Holds = 0;
  Array<Ref<ResponseBase>> Answers;
};
HeldMissions& heldMissions = *new HeldMissions;

/// Nothing that was read from the replaced files may stay in memory.
void DropCaches() {
  if (Player::IsSignedIn()) {
    for (const auto& card : Player::Cards().All().Values()) card->ClearMasterCache();
    for (const auto& item : Player::Wallet().ClubItems().Values()) item->ClearMasterCache();
  }
  MasterLoader::ClearCacheAll();
  SoundPlayer::ReloadPlayerAcb();
  AssetBundleAssetLoader::Instance->ClearCacheAll();
  TextureCache::Instance().ClearAll();
}

/// A list that cannot be read is read again at the next try; the player chooses when, or goes back to the title.
Task<> UpdateListAsync(Ref<RevisionManager> revisions, uint32_t revision) {
  while (true) {
    try {
      co_await revisions->UpdateServerRevisionAsync(revision);
      co_return;
    } catch (const OperationCanceled&) {
      throw;
    } catch (const Error& error) {
      Log::Warning(std::string("The server's list of files cannot be read: ") + error.what());
    }
    co_await ContinueOrReturnToTitleAsync(GameText::Error, GameText::ResourceListUnreadable, GameText::Retry);
  }
}

Task<> UpdateDataAsync(uint32_t revision) {
  const auto revisions = RevisionManager::Instance;
  co_await UpdateListAsync(revisions, revision);
  const Array<DownloadFile> files = revisions->NeedsUpdateBatchFiles;
  const int64_t size = TotalSize(files);
  if (size == 0) co_return;

  const bool isOffered = size >= CommonFilter::OfferedDownloadSize;
  if (isOffered) {
    co_await ContinueOrReturnToTitleAsync(GameText::DataDownload, GameText::DownloadAdditionalData.Format(ToMB(size)),
                                          GameText::Download);
  }
  co_await DownloadModule::DownloadAsync(files, DownloadModule::WorkerCount, isOffered);
  revisions->OnBatchDownloadCompleted();
  DropCaches();
  if (isOffered) SoundPlayer::Play(OutgameSE::DownloadFinished);
}

}  // namespace

CommonFilter::CommonFilter() : _cryptoManager(Config::Instance().Network.CryptoKey.Value()) {
  _requestBase->OS = Player::GetOS();
  _requestBase->AppVersionString = Device::AppVersion;
  _requestBase->DeviceId = Device::UniqueIdentifier();
}

Observable<Ref<ResponseBase>> CommonFilter::OnMissionsCleared() { return MissionsCleared(); }

Disposable CommonFilter::HoldMissionsCleared() {
  ++heldMissions.Holds;
  return Disposable([] {
    if (--heldMissions.Holds > 0) return;
    for (const auto& base : std::exchange(heldMissions.Answers, {})) MissionsCleared().OnNext(base);
  });
}

Task<ResponseContext> CommonFilter::SendAsync(Ref<RequestContext> context, Next next) {
  if (context->Options.IsQuiet) return SendQuietlyAsync(std::move(context), std::move(next));
  return SendForPlayerAsync(std::move(context), std::move(next));
}

Task<ResponseContext> CommonFilter::SendQuietlyAsync(Ref<RequestContext> context, Next next) {
  Seal(*context);
  const int64_t sentAfter = _playerCallsSent;
  const ResponseContext response = co_await next(context);
  const Ref<ResponseBase> base = ReadBase(response);
  KeptFinish::Answered(*context, Deciphered(*context, response));
  if (_playerCallsSent == sentAfter) co_await ApplyAsync(base, true);
  co_return response;
}

Task<ResponseContext> CommonFilter::SendForPlayerAsync(Ref<RequestContext> context, Next next) {
  // A live's finish goes only once it is on the disk: a disk that refuses it is put to the player, who frees space and
  // tries again, or goes to the title with the finish still waiting to be written and sent after the next sign-in.
  const auto headers = context->Options.Headers;
  for (;;) {
    try {
      Seal(*context);
      break;
    } catch (const IoError& failure) {
      Log::Warning(Format("The finish of {0} cannot be kept on the disk: {1}", context->MethodPath, failure.what()));
    }
    context->Options.Headers = headers;
    co_await ContinueOrReturnToTitleAsync(GameText::Error, GameText::KeptFinishUnsaved, GameText::Retry);
  }
  ++_playerCallsSent;
  const ResponseContext response = co_await next(context);

  Ref<ResponseBase> base;
  std::optional<RpcException> unreadable;
  try {
    base = ReadBase(response);
  } catch (const RpcException& error) {
    unreadable = error;
  }
  if (unreadable) {
    InputBlockController::ForceRelease();
    co_await ErrorHandlingFilter::ExplainAsync(*unreadable, context->MethodPath);
    unreadable->MarkExplained();
    throw *unreadable;
  }
  KeptFinish::Answered(*context, Deciphered(*context, response));
  // Taken here, not around the explanation: given back after the release above, it would end a block taken meanwhile.
  const auto block = InputBlockController::BlockWhileHeld();
  co_await ApplyAsync(base, context->Mark == OperationMark::SkipRevision);
  co_return response;
}

Ref<ResponseBase> CommonFilter::ReadBase(const ResponseContext& response) const {
  try {
    const auto base = MessagePack::Deserialize<Ref<ResponseBase>>(
        _cryptoManager.Decrypt(ToBytes(response.Headers.GetValueOrDefault(HeaderKeys::Base))));
    if (!base) throw FormatError("The answer has no response base.");
    if (base->Revision != 0 && !IsFolderName(base->Hash))
      throw FormatError("The answer's revision has no usable name.");
    return base;
  } catch (const std::exception& failure) {
    throw RpcException(RpcStatus::DataLoss, failure.what());
  }
}

// Retries happen further in, so they repeat the token and the server carries the call out only once.
void CommonFilter::Seal(RequestContext& context) const {
  context.RequestMutator = [cipher = _cryptoManager](const Bytes& body) { return cipher.Encrypt(body); };
  context.ResponseMutator = [cipher = _cryptoManager](const Bytes& body) { return cipher.Decrypt(body); };

  // A caller that gives the token repeats a call of its own, as one whose answer an earlier launch never read.
  std::string token = context.Options.Headers.GetValueOrDefault(HeaderKeys::RequestToken);
  const bool isAnsweredBefore = context.Options.Headers.ContainsKey(HeaderKeys::AnsweredBefore);
  const Bytes base = _cryptoManager.Encrypt(MessagePack::Serialize(_requestBase));
  context.Options.Headers = {{HeaderKeys::Base, std::string(AsText(base))}};
  if (context.Mark == OperationMark::UseRequestToken) {
    // A live's finish is kept on the device until it is answered, and goes again with the token it was kept with.
    token = KeptFinish::KeepBeforeSending(context, token);
    // Only the answer of the call that its own token names, as a live's start asked again for its play index.
    if (isAnsweredBefore && !token.empty()) context.Options.Headers.Add(HeaderKeys::AnsweredBefore, "1");
    context.Options.Headers.Add(HeaderKeys::RequestToken, token.empty() ? NewRequestToken() : std::move(token));
  }
}

std::string CommonFilter::NewRequestToken() { return ToBase64(SecureRandomBytes(RequestTokenSize)); }

const std::string& UnreadCall::TokenFor(const std::string& request) {
  if (Request != request || Token.empty()) {
    Request = request;
    Token = CommonFilter::NewRequestToken();
  }
  return Token;
}

Task<> CommonFilter::ApplyAsync(Ref<ResponseBase> base, bool skipsRevision) {
  DateTimeHelper::SetServerTime(base->NowServerTime);
  if (!base->Session.IsAbsent()) _requestBase->Session = base->Session;
  if (Player::IsSignedIn()) {
    Player::UpdateStocks(base->ResetStocks);
    Player::UpdateNotifications(base->Notifications);
  }
  if (skipsRevision || !RevisionManager::Instance || base->Revision == 0) co_return;

  RevisionHash = base->Hash;
  co_await UpdateDataAsync(base->Revision);
  if (base->ClearedMissions.Any() || base->ClearedAchievements.Any() || base->ClearedCharacterMissions.Any()) {
    if (heldMissions.Holds > 0) {
      heldMissions.Answers.Add(base);
    } else {
      MissionsCleared().OnNext(base);
    }
  }
}

}  // namespace Game
