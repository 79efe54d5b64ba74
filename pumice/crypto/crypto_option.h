#pragma once

#include "engine/core/enum.h"
#include "pumice/prelude.h"

namespace Pumice {

/// With 128-bit blocks, the only size supported, all of these are AES.
ENUM(CryptoAlgorithm, int, RijndaelManaged, AesManaged, AesCryptoServiceProvider);
ENUM(PaddingMode, int, None = 1, PKCS7, Zeros, ANSIX923, ISO10126);
ENUM(CipherMode, int, CBC = 1, ECB, OFB, CFB, CTS);

/// How a cipher is set up. Sizes are in bits; the length of the key itself overrides `KeySize`.
struct CryptoOption {
  CryptoAlgorithm Algorithm = CryptoAlgorithm::RijndaelManaged;
  int KeySize = 128;
  int BlockSize = 128;
  PaddingMode Padding = PaddingMode::PKCS7;
  CipherMode Mode = CipherMode::CBC;

  int KeyBytes() const { return KeySize / 8; }
  int BlockBytes() const { return BlockSize / 8; }
  bool IsAES() const { return BlockSize == 128 && (KeySize == 128 || KeySize == 192 || KeySize == 256); }
};

}  // namespace Pumice
