/*
 * Checks the cipher wrapper against known AES results, then its message layout and the inputs it
 * must refuse. An enciphered message is a 16-byte vector followed by the padded blocks, and the
 * expected lengths and the refused lengths both follow from that.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pumice/crypto/crypto_manager.h"

namespace Pumice {
namespace {

// The key bytes count up from 0, which is the key the example vectors use.
CryptoManager CipherOfKeyLength(int keyBytes, const CryptoOption& option = {}) {
  return CryptoManager(Bytes::Generate(keyBytes, [](int i) { return static_cast<uint8_t>(i); }), option);
}

// The example vectors of the AES standard. With a zero vector, the first block of CBC is the bare cipher.
TEST(Crypto, TheKeysLengthChoosesTheCipher) {
  const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
  for (const auto& [keyBytes, expected] :
       {std::pair(16, "69c4e0d86a7b0430d8cdb78070b4c55a"), std::pair(24, "dda97ca4864cdfe06eaf70a0ec0d7191"),
        std::pair(32, "8ea2b7ca516745bfeafc49904b496089")}) {
    const CryptoManager cipher = CipherOfKeyLength(keyBytes);
    // Uses Encrypter directly to fix the vector, as CryptoManager picks a new one each time.
    // Padding adds a second block to the full one, so only the first 16 bytes are compared, and
    // the vector is put in front before deciphering.
    const Bytes cipherText = Encrypter(cipher.Key(), {}).Encrypt(plain, Bytes::OfSize(16));
    EXPECT_EQ(cipherText.Take(16), FromHex(expected));
    EXPECT_EQ(cipher.Decrypt(Bytes::OfSize(16).Concat(cipherText)), plain);
  }
}

TEST(Crypto, EveryMessageGetsAFreshVectorAndAPaddedLastBlock) {
  for (const PaddingMode padding : {PaddingMode::PKCS7, PaddingMode::ANSIX923, PaddingMode::ISO10126}) {
    for (const CipherMode mode : {CipherMode::CBC, CipherMode::OFB, CipherMode::CFB}) {
      const CryptoManager cipher = CipherOfKeyLength(16, {.Padding = padding, .Mode = mode});
      // The vector takes 16 bytes and padding adds at least one: 15 bytes fill one block, 16 + 16
      // = 32, while 16 bytes need two, 16 + 32 = 48.
      for (const auto& [length, expected] : {std::pair(0, 32), std::pair(15, 32), std::pair(16, 48)}) {
        const Bytes plain = Bytes::Repeat(7, length);
        const Bytes data = cipher.Encrypt(plain);
        EXPECT_EQ(data.Count(), expected);
        EXPECT_NE(data, cipher.Encrypt(plain));
        EXPECT_EQ(cipher.Decrypt(data), plain);
      }
    }
  }
}

TEST(Crypto, RefusesWhatCannotBeDeciphered) {
  const CryptoManager cipher = CipherOfKeyLength(16);
  // 0 and 15 are too short for a vector, 16 has no block after it, and 33 ends inside a block.
  for (const int length : {0, 15, 16, 33}) EXPECT_THROW(cipher.Decrypt(Bytes::OfSize(length)), CryptoError) << length;

  const CryptoManager unpadded = CipherOfKeyLength(16, {.Padding = PaddingMode::None});
  // Without padding the test chooses the last bytes itself. As PKCS7, 00 is no length, 0x11 is 17
  // and exceeds the block, and 02 needs another 02 before it, not 01.
  for (const char* ending : {"0000", "0011", "0102"}) {
    EXPECT_THROW(cipher.Decrypt(unpadded.Encrypt(Bytes::OfSize(14).Concat(FromHex(ending)))), CryptoError) << ending;
  }

  // AES keys have 16, 24 or 32 bytes, so 20 is refused.
  EXPECT_THROW(CipherOfKeyLength(20).Encrypt({}), CryptoError);
  EXPECT_THROW(CipherOfKeyLength(16, {.Algorithm = CryptoAlgorithm(3)}).Encrypt({}), CryptoError);
  EXPECT_THROW(CryptoManager("not base64!", {}), Error);
}

}  // namespace
}  // namespace Pumice
