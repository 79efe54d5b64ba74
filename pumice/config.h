#pragma once

#include <string>
#include <string_view>

#include "engine/core/array.h"
#include "pumice/application_path.h"
#include "pumice/crypto/crypto_option.h"

namespace Pumice {

/// A key that only the settings can supply.
class KeySetting {
 public:
  explicit KeySetting(const char* name) : _name(name) {}

  /// The key as Base64. Throws, naming the setting, when it was not given.
  const std::string& Value() const;
  void SetValue(std::string base64) { _base64 = std::move(base64); }

 private:
  const char* _name;
  std::string _base64;
};

/// The settings of requests and their payloads.
struct NetworkConfig {
  std::string HmacName = "Pumice-Hash";
  KeySetting HmacKey{"Network.HmacKey"};
  KeySetting CryptoKey{"Network.CryptoKey"};
  int Timeout = 30;  ///< Seconds.
  std::string BaseURL;
  std::string InitUrl;           ///< The "host:port" of the init server.
  std::string RootCertificates;  ///< PEM.
};

/// What differs between products and deployments. The settings file is a JSON object whose members are named like
/// these fields; whatever it leaves out keeps its default, and members that mean nothing here are ignored.
struct Config {
  static constexpr const char* SaveName = "PumiceConfig";

  /// Read from `SourcePath` on first use. A failed read throws, and the next use tries again.
  static const Config& Instance();
  /// Replaces the settings, for tools and tests that bring their own.
  static void SetInstance(Config config);
  /// Unless set, $VELK_SETTINGS, else "PumiceConfig.json" in the device's root folder.
  static std::string SourcePath();
  /// Also forgets the settings read so far.
  static void SetSourcePath(std::string path);
  static Config FromJson(std::string_view json);
  /// Throws `FormatError`, naming the setting, when a key is missing, is no Base64, or is of a size that its use does
  /// not take.
  void CheckKeys() const;

  /// Ends with "/".
  std::string AssetBundlesPath() const;

  Pumice::CryptoOption DefaultCryptoOption;
  KeySetting SaveDataCryptoKey{"SaveDataCryptoKey"};
  Pumice::CryptoOption SaveDataCryptoOption;
  NetworkConfig Network;
  /// Taken out of a presenter's name to get its scene's.
  Array<std::string> ToSceneNameRemoveWords = {"Scene", "Module", "Presenter"};
  /// The folder of cue sheets, both among the downloads and among the built-in files.
  std::string SoundFilePath = "Sound";
  ApplicationPathType AssetBundlesRoot = ApplicationPathType::PersistentData;
  std::string AssetBundlesDirectory = "AssetBundles";
  KeySetting AssetCryptoKey{"AssetCryptoKey"};
  std::string ScenarioFileExtension = ".txt";
  /// The link that shared texts carry, where a deployment has one of its own; empty for the one that the build names.
  std::string ShareLink;
};

}  // namespace Pumice
