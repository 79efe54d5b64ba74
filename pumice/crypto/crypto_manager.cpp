#include "pumice/crypto/crypto_manager.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pumice/config.h"

namespace Pumice {
namespace {

constexpr int BlockBytes = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* SelectCipher(const CryptoOption& option, int keyBytes) {
  if (!IsDefined(option.Algorithm)) throw CryptoError(Format("There is no cipher algorithm {0}.", option.Algorithm));
  if (!option.IsAES()) {
    throw CryptoError(Format("AES has no {0}-bit blocks with {1}-bit keys.", option.BlockSize, option.KeySize));
  }
  const std::string name = Format("AES-{0}-{1}", keyBytes * 8, option.Mode);
  const EVP_CIPHER* cipher = EVP_get_cipherbyname(name.c_str());
  if (!cipher) throw CryptoError(Format("There is no cipher {0}.", name));
  return cipher;
}

/// Runs the cipher over whole blocks. Padding is ours to do, because the library knows only one kind.
Bytes Transform(std::span<const uint8_t> input, const Bytes& key, std::span<const uint8_t> iv,
                const CryptoOption& option, Direction direction) {
  const EVP_CIPHER* cipher = SelectCipher(option, key.Count());
  if (iv.size() != BlockBytes) throw CryptoError("The initialisation vector is not one block long.");
  if (input.size() % BlockBytes != 0) throw CryptoError("The data is not a whole number of blocks.");

  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Bytes output = Bytes::OfSize(static_cast<int>(input.size()));
  int written = 0;
  const bool succeeded =
      context && EVP_CipherInit_ex(context.get(), cipher, nullptr, key.Data(), iv.data(), ToInt(direction)) &&
      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
      (input.empty() || EVP_CipherUpdate(context.get(), output.Data(), &written, input.data(), output.Count()));
  if (!succeeded || written != output.Count()) throw CryptoError("The cipher failed.");
  return output;
}

/// The modes that end with the padding's length, and so can be taken off again.
bool IsCounted(PaddingMode mode) {
  if (!IsDefined(mode)) throw CryptoError(Format("There is no padding mode {0}.", mode));
  return mode != PaddingMode::None && mode != PaddingMode::Zeros;
}

Bytes CreatePadding(int length, PaddingMode mode) {
  const int count = BlockBytes - length % BlockBytes;
  if (!IsCounted(mode)) return Bytes::OfSize(mode == PaddingMode::Zeros ? count % BlockBytes : 0);

  const auto last = static_cast<uint8_t>(count);
  Bytes padding = mode == PaddingMode::ISO10126 ? SecureRandomBytes(count)
                                                : Bytes::Repeat(mode == PaddingMode::PKCS7 ? last : 0, count);
  padding.Last() = last;
  return padding;
}

void RemovePadding(Bytes& plain, PaddingMode mode) {
  if (!IsCounted(mode)) return;

  const int count = plain.LastOrDefault();
  const int filler = mode == PaddingMode::PKCS7 ? count : 0;
  const bool isSound = count >= 1 && count <= BlockBytes &&
                       (mode == PaddingMode::ISO10126 ||
                        plain.Slice(plain.Count() - count, count - 1).All([&](int byte) { return byte == filler; }));
  if (!isSound) throw CryptoError("The padding is invalid: the key is wrong or the data is damaged.");
  plain.Truncate(plain.Count() - count);
}

Bytes Joined(const Bytes& first, const Bytes& second) {
  Bytes joined = Bytes::OfSize(first.Count() + second.Count());
  std::copy_n(second.Data(), second.Count(), std::copy_n(first.Data(), first.Count(), joined.Data()));
  return joined;
}

}  // namespace

Bytes Encrypter::Encrypt(const Bytes& plain, EncryptIvOrigin origin) const {
  const Bytes iv = SecureRandomBytes(BlockBytes);
  Bytes cipherText = Encrypt(plain, iv);
  if (origin == EncryptIvOrigin::Begin) return Joined(iv, cipherText);
  if (origin == EncryptIvOrigin::End) return Joined(cipherText, iv);
  return cipherText;
}

Bytes Encrypter::Encrypt(const Bytes& plain, const Bytes& iv) const {
  const Bytes padded = Joined(plain, CreatePadding(plain.Count(), _option.Padding));
  return Transform(padded, _key, iv, _option, Direction::Encrypt);
}

Bytes Decrypter::Decrypt(std::span<const uint8_t> cipherText, std::span<const uint8_t> iv) const {
  Bytes plain = Transform(cipherText, _key, iv, _option, Direction::Decrypt);
  RemovePadding(plain, _option.Padding);
  return plain;
}

CryptoManager::CryptoManager(std::string_view key) : CryptoManager(FromBase64(key)) {}

CryptoManager::CryptoManager(Bytes key) : CryptoManager(std::move(key), Config::Instance().DefaultCryptoOption) {}

CryptoManager::CryptoManager(std::string_view key, const CryptoOption& option)
    : CryptoManager(FromBase64(key), option) {}

Bytes CryptoManager::Encrypt(const Bytes& plain) const {
  return Encrypter(_key, _option).Encrypt(plain, EncryptIvOrigin::Begin);
}

Bytes CryptoManager::Decrypt(std::span<const uint8_t> data) const {
  if (data.size() < BlockBytes) throw CryptoError("The enciphered data is shorter than one block.");
  return Decrypter(_key, _option).Decrypt(data.subspan(BlockBytes), data.first(BlockBytes));
}

}  // namespace Pumice
