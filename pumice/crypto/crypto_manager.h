#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/array.h"
#include "engine/core/errors.h"
#include "pumice/crypto/crypto_option.h"

namespace Pumice {

/// A key or option that the cipher cannot take, or data that does not decipher.
class CryptoError : public Error {
 public:
  using Error::Error;
};

enum class EncryptIvOrigin { Begin, End };

/// Enciphers with one key and option.
class Encrypter {
 public:
  Encrypter(Bytes key, const CryptoOption& option) : _key(std::move(key)), _option(option) {}

  /// Draws a fresh initialisation vector and puts it before or after the cipher text.
  Bytes Encrypt(const Bytes& plain, EncryptIvOrigin origin) const;
  /// The cipher text alone.
  Bytes Encrypt(const Bytes& plain, const Bytes& iv) const;

 private:
  Bytes _key;
  CryptoOption _option;
};

/// Deciphers with one key and option.
class Decrypter {
 public:
  Decrypter(Bytes key, const CryptoOption& option) : _key(std::move(key)), _option(option) {}

  Bytes Decrypt(std::span<const uint8_t> cipherText, std::span<const uint8_t> iv) const;

 private:
  Bytes _key;
  CryptoOption _option;
};

/// The cipher of everything that is stored or sent enciphered: one block of initialisation vector, then the cipher
/// text. It keeps no state between calls, so threads may share it.
class CryptoManager {
 public:
  /// Without an option, the configuration's default applies. A key given as text is Base64.
  explicit CryptoManager(std::string_view key);
  explicit CryptoManager(Bytes key);
  CryptoManager(std::string_view key, const CryptoOption& option);
  CryptoManager(Bytes key, const CryptoOption& option) : _key(std::move(key)), _option(option) {}

  const Bytes& Key() const { return _key; }
  const CryptoOption& Option() const { return _option; }

  Bytes Encrypt(const Bytes& plain) const;
  /// There is no checksum: a wrong key or damage shows as bad padding, or else as wrong bytes.
  Bytes Decrypt(std::span<const uint8_t> data) const;

 private:
  Bytes _key;
  CryptoOption _option;
};

}  // namespace Pumice
