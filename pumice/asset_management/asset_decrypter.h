#pragma once

#include "pumice/config.h"
#include "pumice/crypto/crypto_manager.h"

namespace Pumice {

/// The cipher of downloaded files, master files and the resource list. Safe on any thread.
class AssetDecrypter {
 public:
  static Pumice::CryptoManager Cipher() { return Pumice::CryptoManager(Config::Instance().AssetCryptoKey.Value()); }
  static Bytes Decrypt(std::span<const uint8_t> data) { return Cipher().Decrypt(data); }
};

}  // namespace Pumice
