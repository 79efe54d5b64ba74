#include "game/app/save_data/login_save_data.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include "game/app/notifications/remote_notification_manager.h"

#include "engine/device/folders.h"
#include "engine/device/notifications.h"
#include "engine/device/preferences.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "game/app/api_client.h"
#include "game/app/event_tracker.h"
#include "game/app/links/routes/account.h"
#include "game/app/network/common_filter.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/kept_finish.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "shared/services/api_status_code.h"
#include "shared/services/login_service.h"

namespace Game {
namespace {

using std::filesystem::path;

RevisionManager::PathFilter PrefixFilter(const NullableString& prefixList) {
  if (prefixList.empty()) return {};
  return [prefixes = Split(prefixList, ',')](const std::string& file) {
    return prefixes.Any([&](const std::string& prefix) { return file.starts_with(prefix); });
  };
}

/// Where downloads are set aside. Clearing the cache spares it.
path Shelf() { return path(Folders::PersistentData()) / (std::string(Folders::ReservedPrefix) + "-cache"); }

void MoveEntries(const path& from, const path& to) {
  for (const auto& entry : std::vector(std::filesystem::directory_iterator(from), {})) {
    const path name = entry.path().filename();
    if (!name.string().starts_with(Folders::ReservedPrefix)) std::filesystem::rename(entry, to / name);
  }
}

}  // namespace

DEFINE_RECORD(ServerInfo);
DEFINE_RECORD(LoginSaveData);

Array<ServerInfo> ServerInfo::Deserialize(const Bytes& bytes) {
  return MessagePack::Deserialize<Array<ServerInfo>>(bytes);
}

Array<ServerInfo> LoginSaveData::ServerList() {
  auto servers = Array<ServerInfo>::Repeat({}, ProductionIndex + 1);
  servers[ProductionIndex].InitUrl = Config::Instance().Network.InitUrl;
  return servers;
}

Array<std::string> LoginSaveData::GetDisplayNames() const {
  return ServerList().Select([](const ServerInfo& server) -> std::string { return server.DisplayName; });
}

void LoginSaveData::OnAfterDeserialize() {
  if (ServerList().ElementAtOrDefault(Index).InitUrl.empty()) Index = ProductionIndex;
  _tokens.Resize(ProductionIndex + 1);
}

bool LoginSaveData::IsToken(std::string_view text) {
  constexpr std::size_t LongestToken = 512;
  return !text.empty() && text.size() <= LongestToken && std::ranges::all_of(text, [](unsigned char each) {
    return std::isalnum(each) || each == '-' || each == '_' || each == '=';
  });
}

namespace {

/// Player ids are short runs of letters and digits. Anything else, as only a damaged answer brings, would stay on the
/// title until the next sign-in.
bool IsPlayerId(std::string_view text) {
  constexpr std::size_t LongestPlayerId = 32;
  return !text.empty() && text.size() <= LongestPlayerId &&
         std::ranges::all_of(text, [](unsigned char each) { return std::isalnum(each); });
}

}  // namespace

Task<> LoginSaveData::LoginAsync() {
  RemoteNotificationManager::Initialize();
  EventTracker::SetPushToken(PushService::DeviceId());
  const auto answer = co_await SignInAsync(PushService::DeviceId());

  if (IsPlayerId(answer->PlayerId)) _playerId = answer->PlayerId;
  // Anything but a token, as only a damaged answer brings, must not replace the stored one: the player would be
  // locked out of the account.
  if (IsToken(answer->UserToken)) UpdateToken(answer->UserToken);
  _signUpToken.clear();
  Save();
  RevisionManager::Instance->UpdateFilter(PrefixFilter(answer->DownloadFileFilter));
}

namespace {

/// Before a new account takes the place of one that this device no longer has. The player may rather take one over
/// from another device; only a yes goes on, and the title stays otherwise, for its start to ask again.
Task<> ConfirmNewAccountAsync() {
  const int answer =
      co_await Popup(GameText::Error)
          .ShowPopupAsync(GameText::RecreateAccountConfirm, {"キャンセル", GameText::TransferData, "OK"});
  if (answer == 2) co_return;
  if (answer == 1) co_await Routes::AccountTransfer.OpenAsync();
  throw OperationCanceled();
}

}  // namespace

Task<Ref<LoginResponse>> LoginSaveData::SignInAsync(std::string pushUserId) {
  if (!Token().empty()) {
    const auto login = co_await ApiClient::Create<ILoginService>().LoginAsync.Handling(
        ApiStatusCode::LoginTokenNotFound)(ApiClient::DeviceRequest(), Token(), pushUserId);
    if (!login.IsRefused()) co_return *login;
    co_await ConfirmNewAccountAsync();
  } else if (IsLost()) {
    co_await ConfirmNewAccountAsync();
  }
  co_return co_await CreateAccountAsync(std::move(pushUserId));
}

Task<Ref<LoginResponse>> LoginSaveData::CreateAccountAsync(std::string pushUserId) {
  if (_signUpToken.empty()) {
    _signUpToken = CommonFilter::NewRequestToken();
    Save();
  }
  const auto service = WithHeaders(ApiClient::Create<ILoginService>(), {{HeaderKeys::RequestToken, _signUpToken}});
  const auto answer = co_await service.CreateUserAndLoginAsync(ApiClient::DeviceRequest(), pushUserId);
  // Without its token the new account could never be signed in to again.
  if (!IsToken(answer->UserToken)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a login token");
  co_return answer;
}

bool LoginSaveData::IsLost() { return Preferences::IsLost() || WasSetAside(); }

Task<> LoginSaveData::DeleteUserAccountAsync() const {
  return Token().empty() ? Task<>() : ApiClient::Create<ILoginService>().DeleteUserAsync(Token());
}

void LoginSaveData::ForgetAccount() {
  const std::string deleted = PlayerId();
  UpdateToken("");
  UpdatePlayerId("");
  // The kept finishes of the other players who signed in here are theirs, and go at their next sign-in.
  std::vector<std::string> kept = KeptFinish::RecordKeys();
  kept.push_back(SaveDataKey());
  // One write, since the server has deleted the account: read back at once, on the disk as soon as it takes writes.
  KeptFinish::ForgetAccount(deleted, SaveDataWrite().Save(*this).DeleteAllExcept(kept)).CommitOrLater();
}

void LoginSaveData::SaveResources() const {
  const path folder = Shelf() / std::to_string(Index);
  remove_all(folder);
  create_directories(folder);
  MoveEntries(Folders::PersistentData(), folder);
}

void LoginSaveData::RestoreResources() const {
  // Older clients named the folders after the servers.
  static const Array<std::string> formerNames = {"NextEvent", "Localhost", "Development", "Staging", "Production"};
  path folder = Shelf() / std::to_string(Index);
  if (!exists(folder)) folder = Shelf() / (formerNames.HasIndex(Index) ? formerNames[Index] : "Undefined");
  if (!exists(folder)) return;
  MoveEntries(folder, Folders::PersistentData());
  remove_all(folder);
}

}  // namespace Game
