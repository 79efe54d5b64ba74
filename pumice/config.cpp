#include "pumice/config.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/device/folders.h"

namespace Pumice {
namespace {

using Json = nlohmann::json;

// Files are deciphered on worker threads too, and one of them may be the first to ask for the key.
std::mutex loading;
std::optional<Config> instance;
std::string sourcePath;

template <class T>
void Assign(T& field, const Json& value) {
  value.get_to(field);
}

template <DescribedEnum E>
void Assign(E& field, const Json& value) {
  const auto parsed = ParseEnum<E>(value.is_string() ? value.get<std::string>() : value.dump());
  if (!parsed) throw FormatError(Format("{0} is no {1}.", value.dump(), DescribeEnum(field).Name()));
  field = *parsed;
}

void Assign(KeySetting& field, const Json& value) { field.SetValue(value.get<std::string>()); }

void Assign(Array<std::string>& field, const Json& value) {
  field = Array<std::string>::From(value.get<std::vector<std::string>>());
}

void Assign(Pumice::CryptoOption& option, const Json& object);
void Assign(NetworkConfig& network, const Json& object);

template <class T>
void Read(const Json& object, const char* name, T& field) {
  if (!object.is_object()) throw FormatError(Format("\"{0}\" must stand in an object.", name));
  if (!object.contains(name)) return;
  try {
    Assign(field, object[name]);
  } catch (const Json::exception&) {
    throw FormatError(Format("The setting \"{0}\" has the wrong type.", name));
  }
}

void Assign(Pumice::CryptoOption& option, const Json& object) {
  Read(object, "Algorithm", option.Algorithm);
  Read(object, "KeySize", option.KeySize);
  Read(object, "BlockSize", option.BlockSize);
  Read(object, "Padding", option.Padding);
  Read(object, "Mode", option.Mode);
}

void Assign(NetworkConfig& network, const Json& object) {
  Read(object, "HmacName", network.HmacName);
  Read(object, "HmacKey", network.HmacKey);
  Read(object, "CryptoKey", network.CryptoKey);
  Read(object, "Timeout", network.Timeout);
  Read(object, "BaseURL", network.BaseURL);
  Read(object, "InitUrl", network.InitUrl);
  Read(object, "RootCertificates", network.RootCertificates);
}

}  // namespace

const std::string& KeySetting::Value() const {
  if (_base64.empty()) {
    throw InvalidOperationError(
        Format("The key \"{0}\" is missing from the settings {1}.", _name, Config::SourcePath()));
  }
  return _base64;
}

const Config& Config::Instance() {
  const std::scoped_lock lock(loading);
  if (!instance) {
    const auto text = ReadFile(SourcePath());
    instance = FromJson(std::string(text.begin(), text.end()));
  }
  return *instance;
}

void Config::SetInstance(Config config) {
  const std::scoped_lock lock(loading);
  instance = std::move(config);
}

std::string Config::SourcePath() {
  if (!sourcePath.empty()) return sourcePath;
  if (const char* path = std::getenv("VELK_SETTINGS")) return path;
  return Format("{0}/{1}.json", Folders::Root(), SaveName);
}

void Config::SetSourcePath(std::string path) {
  const std::scoped_lock lock(loading);
  sourcePath = std::move(path);
  instance.reset();
}

Config Config::FromJson(std::string_view json) {
  // The parser's own message would quote the text, which holds keys.
  const Json object = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) throw FormatError("The settings are not a JSON object.");

  Config config;
  Read(object, "DefaultCryptoOption", config.DefaultCryptoOption);
  Read(object, "SaveDataCryptoKey", config.SaveDataCryptoKey);
  Read(object, "SaveDataCryptoOption", config.SaveDataCryptoOption);
  Read(object, "Network", config.Network);
  Read(object, "ToSceneNameRemoveWords", config.ToSceneNameRemoveWords);
  Read(object, "SoundFilePath", config.SoundFilePath);
  Read(object, "AssetBundlesRoot", config.AssetBundlesRoot);
  Read(object, "AssetBundlesDirectory", config.AssetBundlesDirectory);
  Read(object, "AssetCryptoKey", config.AssetCryptoKey);
  Read(object, "ScenarioFileExtension", config.ScenarioFileExtension);
  Read(object, "ShareLink", config.ShareLink);
  return config;
}

void Config::CheckKeys() const {
  static constexpr std::array CipherKeySizes = {16, 24, 32};
  const auto check = [](const char* name, const KeySetting& key, bool isCipherKey) {
    Bytes bytes;
    try {
      bytes = FromBase64(key.Value());
    } catch (const InvalidOperationError& missing) {
      throw FormatError(missing.what());
    } catch (const Error&) {
      throw FormatError(Format("The key \"{0}\" in the settings {1} is no Base64.", name, SourcePath()));
    }
    const bool fits =
        isCipherKey ? std::ranges::find(CipherKeySizes, bytes.Count()) != CipherKeySizes.end() : bytes.Any();
    if (!fits) {
      throw FormatError(Format("The key \"{0}\" in the settings {1} has {2} bytes, which no cipher takes.", name,
                               SourcePath(), bytes.Count()));
    }
  };
  check("SaveDataCryptoKey", SaveDataCryptoKey, true);
  check("AssetCryptoKey", AssetCryptoKey, true);
  check("Network.CryptoKey", Network.CryptoKey, true);
  check("Network.HmacKey", Network.HmacKey, false);
}

std::string Config::AssetBundlesPath() const {
  return Format("{0}/{1}/Android/", ToPath(AssetBundlesRoot), AssetBundlesDirectory);
}

}  // namespace Pumice
