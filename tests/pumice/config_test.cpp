#include "pumice/config.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/folders.h"

namespace Pumice {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Config, SettingsOverrideDefaultsAndAreTheOnlySourceOfKeys) {
  const Config config = Config::FromJson(R"({"SoundFilePath": "plain", "Network": {"CryptoKey": "AAAA"},
      "AssetBundlesRoot": "StreamingAssets", "SaveDataCryptoOption": {"Mode": 2}, "Other": 1})");
  EXPECT_EQ(config.SoundFilePath, "plain");
  EXPECT_EQ(config.Network.Timeout, 30);
  EXPECT_EQ(config.SaveDataCryptoOption.Mode, Pumice::CipherMode::ECB);
  EXPECT_EQ(config.AssetBundlesPath(), Folders::StreamingAssets() + "/AssetBundles/Android/");
  EXPECT_EQ(config.Network.CryptoKey.Value(), "AAAA");
  EXPECT_THAT([&] { config.AssetCryptoKey.Value(); }, ThrowsMessage<Error>(HasSubstr("AssetCryptoKey")));

  for (const char* json : {"{", "[]", R"({"Network": 1})", R"({"SoundFilePath": 1})", R"({"AssetBundlesRoot": "x"})"}) {
    EXPECT_THROW(Config::FromJson(json), FormatError) << json;
  }
}

TEST(Config, IsReadOnceAndAFailedReadIsRetried) {
  const std::string path = testing::TempDir() + NewGuid() + ".json";
  Config::SetSourcePath(path);
  EXPECT_THROW(Config::Instance(), IoError);

  WriteFileAtomically(path, ToBytes(R"({"ScenarioFileExtension": ".adv"})"));
  EXPECT_EQ(Config::Instance().ScenarioFileExtension, ".adv");
  DeleteFile(path);
  EXPECT_EQ(Config::Instance().ScenarioFileExtension, ".adv");
  Config::SetSourcePath("");
}

}  // namespace
}  // namespace Pumice
