/*
 * Checks how the configuration is read from JSON, how unusable keys are reported, and when the
 * shared instance reads its file. Parsing, checking keys and reading a key are separate steps:
 * parsing rejects wrong shapes, CheckKeys rejects keys that do not fit a cipher, and a key that
 * was never set fails when its value is read.
 */
#include "pumice/config.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/folders.h"

namespace Pumice {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Config, SettingsOverrideDefaultsAndAreTheOnlySourceOfKeys) {
  // Network names only one of its settings, so Timeout keeps its default of 30. The unknown
  // "Other" is ignored. "AAAA" is three bytes, too short for a cipher, yet parsing accepts it.
  const Config config = Config::FromJson(R"({"SoundFilePath": "plain", "Network": {"CryptoKey": "AAAA"},
      "AssetBundlesRoot": "StreamingAssets", "SaveDataCryptoOption": {"Mode": 2}, "Other": 1})");
  EXPECT_EQ(config.SoundFilePath, "plain");
  EXPECT_EQ(config.Network.Timeout, 30);
  EXPECT_EQ(config.SaveDataCryptoOption.Mode, Pumice::CipherMode::ECB);
  EXPECT_EQ(config.AssetBundlesPath(), Folders::StreamingAssets() + "/AssetBundles/Android/");
  EXPECT_EQ(config.Network.CryptoKey.Value(), "AAAA");
  EXPECT_THAT([&] { config.AssetCryptoKey.Value(); }, ThrowsMessage<Error>(HasSubstr("AssetCryptoKey")));

  // In order: broken JSON, a root that is no object, two values of the wrong type, and a root
  // folder name that is not known.
  for (const char* json : {"{", "[]", R"({"Network": 1})", R"({"SoundFilePath": 1})", R"({"AssetBundlesRoot": "x"})"}) {
    EXPECT_THROW(Config::FromJson(json), FormatError) << json;
  }
}

// A key that no cipher could use is named at the start, before anything is read or sent with it.
TEST(Config, KeysThatCannotBeUsedAreNamed) {
  const std::string good = ToBase64(Bytes::Repeat(7, 32));
  const auto settings = [&](const std::string& assetKey, const std::string& cryptoKey) {
    // Doubled braces are literal ones for Format; {0} fills both the save data key and the HMAC
    // key.
    return Config::FromJson(Format(R"({{"SaveDataCryptoKey": "{0}", "AssetCryptoKey": "{1}",
        "Network": {{"CryptoKey": "{2}", "HmacKey": "{0}"}}}})",
                                   good, assetKey, cryptoKey));
  };
  EXPECT_NO_THROW(settings(good, good).CheckKeys());
  // The last fault is valid base64 but decodes to three bytes, so the length is checked as well as
  // the encoding.
  const std::vector<std::tuple<std::string, std::string, std::string>> faults = {
      {"", good, "AssetCryptoKey"},
      {"not base64!", good, "AssetCryptoKey"},
      {good, ToBase64(Bytes::Repeat(7, 3)), "Network.CryptoKey"},
  };
  for (const auto& [assetKey, cryptoKey, named] : faults) {
    EXPECT_THAT([&] { settings(assetKey, cryptoKey).CheckKeys(); }, ThrowsMessage<FormatError>(HasSubstr(named)))
        << named;
  }
}

TEST(Config, IsReadOnceAndAFailedReadIsRetried) {
  const std::string path = testing::TempDir() + NewGuid() + ".json";
  Config::SetSourcePath(path);
  // The new name guarantees there is no file yet. The failed read must not be kept, or the next
  // call could not succeed.
  EXPECT_THROW(Config::Instance(), IoError);

  WriteFileAtomically(path, ToBytes(R"({"ScenarioFileExtension": ".adv"})"));
  EXPECT_EQ(Config::Instance().ScenarioFileExtension, ".adv");
  DeleteFile(path);
  // The file is gone, so this value can only come from the instance already read.
  EXPECT_EQ(Config::Instance().ScenarioFileExtension, ".adv");
  // The source path is shared by the whole process and would otherwise still point at the deleted
  // file.
  Config::SetSourcePath("");
}

}  // namespace
}  // namespace Pumice
