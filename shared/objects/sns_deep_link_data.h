#pragma once

#include "engine/serialization/record.h"
#include "shared/services/transfer_user_info.h"

namespace Shared {

/// The result of signing in on a web page, which returns to the game inside a link.
struct SNSDeepLinkData : RefCounted {
  TransferType Target{};
  Ref<TransferUserInfo> RegisterOverwriteUserInfo;            // The account whose link would be replaced.
  std::pair<NullableString, NullableString> SNSTransferData;  // Transaction key, user information.
  int StatusCode = 0;                                         // 0 for success.
  RECORD(SNSDeepLinkData, Target, RegisterOverwriteUserInfo, SNSTransferData, StatusCode);

  /// Whether the sign-in was linked to this account, as opposed to bringing another one.
  bool IsRegister() const { return SNSTransferData.first.empty(); }
};

}  // namespace Shared
