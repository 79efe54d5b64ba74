/*
 * Prepares an empty test phone and a complete set of keys before a test's body runs, and gives
 * derived tests the folder paths and the cipher that match them.
 */
#pragma once

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "pumice/asset_management/asset_decrypter.h"
#include "tests/support/frames.h"
#include "tests/support/test_device.h"

namespace Pumice {

/// Runs on an empty phone whose configuration has made-up keys.
class ConfiguredTest : public SceneTest {
 protected:
  // The device member is built before this body. The 16 and 24 byte keys are AES lengths; the HMAC
  // key may have 20 bytes because HMAC takes any length.
  ConfiguredTest() {
    Config config;
    config.SoundFilePath = "plain";
    config.SaveDataCryptoKey.SetValue(ToBase64(Bytes::Repeat(1, 16)));
    config.AssetCryptoKey.SetValue(ToBase64(Bytes::Repeat(2, 16)));
    config.Network.CryptoKey.SetValue(ToBase64(Bytes::Repeat(3, 24)));
    config.Network.HmacKey.SetValue(ToBase64(Bytes::Repeat(0x0b, 20)));
    Config::SetInstance(config);
  }

  static std::string Downloaded(const std::string& path) { return Folders::PersistentData() + "/" + path; }
  static std::string BuiltIn(const std::string& path) { return Folders::StreamingAssets() + "/" + path; }
  static Bytes Enciphered(const Bytes& plain) { return AssetDecrypter::Cipher().Encrypt(plain); }

 private:
  TestDevice _device;
};

}  // namespace Pumice
