#pragma once

#include <optional>
#include <string_view>

#include "pumice/crypto/crypto_manager.h"
#include "pumice/serializers/serializer.h"

namespace Pumice {

/// The cipher and serializer of all save data. Both are set at start-up, before any record is loaded.
class SaveDataManager {
 public:
  static inline std::optional<Pumice::CryptoManager> Cipher;
  static inline Ref<Pumice::ISerializer> Serializer;

  static void SetCipher(std::string_view key, const Pumice::CryptoOption& option) { Cipher.emplace(key, option); }
  static void SetCipherFromConfig();
  template <class T>
  static void SetSerializer() {
    Serializer = New<T>();
  }

  /// Clears the whole preference store, also of what is no save data.
  static void DeleteAll();
};

}  // namespace Pumice
