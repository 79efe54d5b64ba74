#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/services/transfer_user_info.h"

namespace Shared {

/// The ways in which this account can be moved at present.
struct TransferStatus : RefCounted {
  bool IsCodeIssued = false;
  Map<TransferType, NullableString> ServiceIds;  // The linked sign-ins.
  RECORD(TransferStatus, IsCodeIssued, ServiceIds);
};

/// What an Apple sign-in has to start with.
struct TransferAppleAuthData : RefCounted {
  NullableString Nonce;
  bool DisableAppleFramework = false;  // Sign in on the web page instead.
  RECORD(TransferAppleAuthData, Nonce, DisableAppleFramework);
};

/// The sign-in that is now linked.
struct TransferRegisterResponse : RefCounted {
  TransferType Type{};
  NullableString Identifier;
  RECORD(TransferRegisterResponse, Type, Identifier);
};

/// Moves an account between devices, by code and password or by a linked sign-in.
struct ITransferService : Service<ITransferService> {
  OPERATION(GetTransferStatusAsync, Ref<TransferStatus>());
  OPERATION(CreateTransferCodeAsync, NullableString(NullableString password, TransferType transferType));
  OPERATION(CreateAppleRegisterRequestAsync, Ref<TransferAppleAuthData>());
  OPERATION(CreateAppleTransferRequestAsync, Ref<TransferAppleAuthData>());
  /// Answers a transaction key when the sign-in belongs to another account.
  OPERATION(RegisterFromAppleAuthServiceAsync, Ref<TransferUserInfo>(NullableString nonce, NullableString idToken));
  OPERATION(ContinueRegisterTransferAsync, Ref<TransferRegisterResponse>(NullableString transactionKey));
  OPERATION(GetRegisterRequestUrlAsync, NullableString(TransferType transferType));
  OPERATION(DeregisterTransferAsync, void(TransferType transferType));
  OPERATION(GetTransferRequestUrlAsync, NullableString(TransferType transferType));
  OPERATION(GetTransferUserInfoByCodeAsync,
            Ref<TransferUserInfo>(NullableString transferCode, NullableString password, NullableString userToken));
  OPERATION(GetTransferUserInfoByAppleAuthServiceAsync,
            Ref<TransferUserInfo>(NullableString nonce, NullableString idToken, NullableString userToken));
  OPERATION(GetTransferUserInfoByTokenAsync,
            Ref<TransferUserInfo>(NullableString transactionKey, NullableString userToken));
  /// Answers the login token of the account taken over.
  OPERATION(TransferAsync, NullableString(NullableString transactionKey));
};

}  // namespace Shared
