#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Shared {
struct LoginResponse;
}

namespace Game {

/// One of the deployments that the client can be pointed at.
struct ServerInfo {
  /// Reads a list of them.
  static Array<ServerInfo> Deserialize(const Bytes& bytes);

  NullableString DisplayName;
  NullableString InitUrl;
  NullableString AdminUrl;
  RECORD(ServerInfo, DisplayName, InitUrl, AdminUrl);
};

/// The device's login: a token for each server, and the server in use.
class LoginSaveData : public SaveData<LoginSaveData> {
 public:
  static constexpr int ProductionIndex = 4;

  static Ref<LoginSaveData> Instance() { return Cached(); }

  /// Empty when the device has no account on the server in use.
  const std::string& Token() const { return _tokens[Index]; }
  const std::string& PlayerId() const { return _playerId; }
  // Neither saves.
  void UpdateToken(std::string token) { _tokens[Index] = std::move(token); }
  void UpdatePlayerId(std::string playerId) { _playerId = std::move(playerId); }

  /// Whether `text` can be a login token: url-safe base64 of a secret.
  static bool IsToken(std::string_view text);

  ServerInfo GetServerInfo() const { return ServerList()[Index]; }
  Array<std::string> GetDisplayNames() const;

  /// Logs in, or creates an account when there is none or the player agrees to replace one that the server has lost.
  /// When the device's saved login could not be read, the player is asked first, and a refusal cancels.
  Task<> LoginAsync();
  /// On the server; the record is left as it is.
  Task<> DeleteUserAccountAsync() const;
  /// The account has been deleted: the device forgets its token and player id, and every record that it kept for the
  /// account, save the kept finishes of the other players who signed in here.
  void ForgetAccount();

  /// Sets the downloads aside as those of the server in use, and brings them back.
  void SaveResources() const;
  void RestoreResources() const;

  /// A server without an address gives way to the production one.
  void OnAfterDeserialize();

  int Index = ProductionIndex;
  RECORD(LoginSaveData, Index, _tokens, _playerId, _signUpToken);

 private:
  static Array<ServerInfo> ServerList();
  /// Whether a login was stored on this device but cannot be read.
  static bool IsLost();
  Task<Ref<LoginResponse>> SignInAsync(std::string pushUserId);
  Task<Ref<LoginResponse>> CreateAccountAsync(std::string pushUserId);

  Array<std::string> _tokens = Array<std::string>::Repeat("", ProductionIndex + 1);
  std::string _playerId;
  /// The request token of an account's creation whose answer has not been read, so that trying again, in this launch
  /// or a later one, signs in to the account that the server made then instead of making another.
  std::string _signUpToken;
};

}  // namespace Game
