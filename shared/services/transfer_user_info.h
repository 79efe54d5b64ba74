#pragma once

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// The ways in which an account moves to another device.
ENUM(TransferType, int, Code = Displayed(0, "引き継ぎコード"), Apple = Displayed(1, "Apple"),
     Twitter = Displayed(2, "Twitter"), EnglishCode = Displayed(3, "英語版引き継ぎコード"));

/// The account that a transfer or a link has found, for the player to confirm.
struct TransferUserInfo : RefCounted {
  NullableString TransactionKey;
  NullableString Name;
  int Level = 0;
  RECORD(TransferUserInfo, TransactionKey, Name, Level);
};

}  // namespace Shared
