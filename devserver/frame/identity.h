#pragma once

#include "devserver/prelude.h"
#include "engine/serialization/record.h"

namespace DevServer {

struct NetworkSettings {
  std::string CryptoKey;
  std::string HmacKey;
  std::string InitUrl;
  std::string RootCertificates;
  RECORD(NetworkSettings, CryptoKey, HmacKey, InitUrl, RootCertificates);
};

/// The settings file that lets a client reach this server: what `Pumice::Config` reads, and the control address.
struct ClientSettings {
  std::string AssetCryptoKey;
  std::string SaveDataCryptoKey;
  std::string SoundFilePath = "plain";
  NetworkSettings Network;
  std::string ControlUrl;
  /// A shared link leads to the server's own page of the app, which says how to open it in the game.
  std::string ShareLink;
  RECORD(ClientSettings, AssetCryptoKey, SaveDataCryptoKey, SoundFilePath, Network, ControlUrl, ShareLink);
};

/// The development keys and certificate of a data folder. They are made on the first start and then kept, as are the
/// ports, so that a client's saved data stays readable and a running client finds a restarted server.
struct Identity {
  static Identity LoadOrCreate(const std::string& dataFolder);
  /// Writes the server's own file and the client's settings.
  void Save(const std::string& dataFolder) const;

  ClientSettings Client;
  std::string PrivateKey;
  std::string ControlToken;
  int RpcPort = 0;
  int HttpPort = 0;
  RECORD(Identity, Client, PrivateKey, ControlToken, RpcPort, HttpPort);
};

}  // namespace DevServer
