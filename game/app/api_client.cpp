/*
 * Opens the channels to the servers and holds what the calls on them share. `InitializeAsync` has
 * to come first: it asks the init server over a short-lived channel, stores the addresses from the
 * answer and sets the main channel, which `Create` and `SendAgainAsync` need. The filters live in
 * a static pipeline and are used again on each run, while the main channel and the revision
 * manager are made anew.
 */
#include "game/app/api_client.h"

#include "engine/device/device.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/network/addresses.h"
#include "game/app/network/call_filters.h"
#include "game/app/network/common_filter.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/kept_finish.h"
#include "game/app/save_data/login_save_data.h"
#include "game/ui/popup/generic_popup.h"
#include "pumice/asset_management/revision_manager.h"
#include "shared/consts/grpc_consts.h"
#include "shared/services/call_bases.h"
#include "shared/services/init_service.h"
#include "shared/services/system_service.h"

namespace Game {
namespace {

/// What lasts across returns to the title, the session among it.
struct Pipeline {
  // Must stay above `Filters`, whose initializer uses it: members are initialized in the order of
  // their declaration. It is also kept by name because `AssetBaseUrl` reads the revision hash from
  // it.
  Ref<CommonFilter> Common = New<CommonFilter>();
  Array<Ref<ClientFilter>> Filters = {New<KeptFinishFilter>(), New<SequentialFilter>(), New<ConnectingDisplayFilter>(),
                                      Common, New<ErrorHandlingFilter>()};
  Ref<InitializeResponse> Addresses;
};

Pipeline& ThePipeline() {
  static auto& pipeline = *new Pipeline;
  return pipeline;
}

// Reads the address and the hash at each call, so the result follows the latest answer: "files"
// and "ab12" give "files/ab12/". `Addresses` must be set, which `InitializeAsync` does before it
// hands this function to a manager.
std::string AssetBaseUrl(const std::string&, uint32_t) {
  return ThePipeline().Addresses->ResourceBaseUrl + "/" + ThePipeline().Common->RevisionHash + "/";
}

}  // namespace

Task<> ApiClient::InitializeAsync(std::function<void()> onAnswered) {
  Pipeline& pipeline = ThePipeline();
  const auto initChannel = CreateChannel(LoginSaveData::Instance()->GetServerInfo().InitUrl, true);
  // Shuts the init channel down on every way out of this function, an exception included.
  const Disposable shutdown([initChannel] { initChannel->Shutdown(); });
  // The last visit's filter admits everything, and nothing may be downloaded before the player has logged in.
  const auto admitNothing = [](const std::string&) { return false; };
  if (RevisionManager::Instance) RevisionManager::Instance->UpdateFilter(admitNothing);
  const auto addresses =
      co_await CreateClient<IInitService>(initChannel, pipeline.Filters).InitializeAsync(DeviceRequest());
  // Addresses that are none, as only a damaged answer gives, would cut the game off from its servers until it quits.
  if (!addresses || !IsServerAddress(addresses->MainServerBaseUrl) || !IsFilesAddress(addresses->ResourceBaseUrl)) {
    co_await ErrorHandlingFilter::RefuseAnswerAsync("an address of the servers");
  }
  pipeline.Addresses = addresses;

  if (const auto notice = pipeline.Addresses->GenericPopup) co_await ShowPopupAsync<GenericPopup>(notice);
  if (onAnswered) onAnswered();

  SetMainChannel(CreateChannel(pipeline.Addresses->MainServerBaseUrl, true), pipeline.Filters);
  // The new manager gets the closed filter too, so downloads stay shut until other code replaces
  // it.
  New<RevisionManager>(&AssetBaseUrl)->UpdateFilter(admitNothing);
}

// Needs `InitializeAsync` to have run, since it reads the manager's instance and pings over the
// main channel. A revision of 0 stands for none named yet.
Task<> ApiClient::EnsureRevisionAsync() {
  return RevisionManager::Instance->ServerRevision == 0 ? Create<ISystemService>().PingAsync() : Task<>();
}

Ref<Shared::InitializeResponse> ApiClient::InitializeResponse() { return ThePipeline().Addresses; }

Ref<Shared::DeviceRequest> ApiClient::DeviceRequest() {
  const auto device = New<Shared::DeviceRequest>();
  device->OSVersionString = std::to_string(Device::SdkLevel);
  device->DeviceModel = Device::Model();
  device->DeviceId = Device::UniqueIdentifier();
  return device;
}

// `CreateChannel` reads the text at each call, so it has to be set before `InitializeAsync` if the
// init channel is to use it too.
void ApiClient::SetRootCertificates(std::string pem) { _rootCertificates = std::move(pem); }

Ref<RpcChannel> ApiClient::CreateChannel(const std::string& target, bool isApi) {
  return RpcChannel::Create(target, _rootCertificates,
                            isApi ? GrpcConsts::ApiChannelOptions() : GrpcConsts::RoomChannelOptions());
}

void ApiClient::SetMainChannel(Ref<RpcChannel> channel, Array<Ref<ClientFilter>> filters) {
  _channel = std::move(channel);
  _filters = std::move(filters);
}

Task<Bytes> ApiClient::SendAgainAsync(std::string methodPath, Bytes arguments, std::string token,
                                      std::vector<int> handled, bool isAnsweredBefore) {
  // "IService/Operation" gives the two names needed; a path without a slash gives one, and "A/B/C"
  // gives three, and both are refused before anything is sent.
  const Array<std::string> names = Split(methodPath, '/');
  if (names.Count() != 2) throw ArgumentError("a method path names a service and an operation: " + methodPath);
  CallOptions options;
  // The caller's token goes along again, so that the server can match this call to the one first
  // made with it.
  options.Headers = {{HeaderKeys::RequestToken, std::move(token)}};
  if (isAnsweredBefore) options.Headers.Add(HeaderKeys::AnsweredBefore, "1");
  options.HandledStatuses = std::move(handled);
  const auto invoker = New<UnaryInvoker>(names.First(), MainChannel(), _filters, std::move(options));
  // Held in the coroutine's frame, so the pointer from `c_str()` stays valid while the call is
  // awaited.
  const std::string operation = names.Last();
  co_return co_await invoker->InvokeAsync(operation.c_str(), OperationMark::UseRequestToken, std::move(arguments));
}

// `Create` and `SendAgainAsync` both get the channel here, so a call made too early fails with
// this message and not on an empty reference.
Ref<RpcChannel> ApiClient::MainChannel() {
  if (!_channel) throw InvalidOperationError("A service was called before the main channel was opened.");
  return _channel;
}

}  // namespace Game
