/*
 * Loads the server's keys, certificate and ports from the data folder, or makes new keys and a
 * certificate on the first start. `LoadOrCreate` does not write what it makes: the server calls
 * `Save` once it knows its real ports and addresses, and later starts read that file.
 */
#include "devserver/frame/identity.h"

#include <filesystem>

#include "devserver/control/private_server.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/rpc/localhost_certificate.h"
#include "engine/serialization/json.h"
#include "engine/serialization/record_definition.h"

namespace DevServer {
namespace {

constexpr char IdentityFile[] = "/identity.json";
constexpr int KeySize = 32;

std::string NewKey() { return ToBase64(SecureRandomBytes(KeySize)); }

}  // namespace

DEFINE_RECORD(NetworkSettings);
DEFINE_RECORD(ClientSettings);
DEFINE_RECORD(Identity);

Identity Identity::LoadOrCreate(const std::string& dataFolder) {
  if (FileExists(dataFolder + IdentityFile)) {
    return JsonSerializer::Deserialize<Identity>(AsText(Bytes::From(ReadFile(dataFolder + IdentityFile))));
  }
  std::filesystem::create_directories(dataFolder);
  const LocalhostCertificate certificate = LocalhostCertificate::Generate();
  Identity identity;
  identity.Client.AssetCryptoKey = NewKey();
  identity.Client.SaveDataCryptoKey = NewKey();
  identity.Client.Network = {.CryptoKey = NewKey(), .HmacKey = NewKey(), .RootCertificates = certificate.Certificate};
  identity.PrivateKey = certificate.PrivateKey;
  // 16 random bytes as 32 hex digits, which can stand in a URL path as they are; Base64 could
  // bring in a slash or a plus.
  identity.ControlToken = ToHex(SecureRandomBytes(KeySize / 2));
  return identity;
}

void Identity::Save(const std::string& dataFolder) const {
  WriteFileAtomically(dataFolder + IdentityFile, ToBytes(JsonSerializer::Serialize(*this, true)));
  // Only `Client` goes into the settings file; the private key stays in the server's own.
  WriteFileAtomically(SettingsPathIn(dataFolder), ToBytes(JsonSerializer::Serialize(Client, true)));
}

}  // namespace DevServer
