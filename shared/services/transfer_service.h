#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/services/transfer_user_info.h"

namespace Shared::Services {

/// The ways in which this account can be moved at present.
struct TransferStatus : RefCounted {
  bool IsCodeIssued = false;
  Map<TransferType, String> ServiceIds;  // The linked sign-ins.
  RECORD(TransferStatus, IsCodeIssued, ServiceIds);
};

/// What an Apple sign-in has to start with.
struct TransferAppleAuthData : RefCounted {
  String Nonce;
  bool DisableAppleFramework = false;  // Sign in on the web page instead.
  RECORD(TransferAppleAuthData, Nonce, DisableAppleFramework);
};

/// The sign-in that is now linked.
struct TransferRegisterResponse : RefCounted {
  TransferType Type{};
  String Identifier;
  RECORD(TransferRegisterResponse, Type, Identifier);
};

/// Moves an account between devices, by code and password or by a linked sign-in.
struct ITransferService : Service<ITransferService> {
  OPERATION(GetTransferStatusAsync, Ref<TransferStatus>());
  OPERATION(CreateTransferCodeAsync, String(String password, TransferType transferType));
  OPERATION(CreateAppleRegisterRequestAsync, Ref<TransferAppleAuthData>());
  OPERATION(CreateAppleTransferRequestAsync, Ref<TransferAppleAuthData>());
  /// Answers a transaction key when the sign-in belongs to another account.
  OPERATION(RegisterFromAppleAuthServiceAsync, Ref<TransferUserInfo>(String nonce, String idToken));
  OPERATION(ContinueRegisterTransferAsync, Ref<TransferRegisterResponse>(String transactionKey));
  OPERATION(GetRegisterRequestUrlAsync, String(TransferType transferType));
  OPERATION(DeregisterTransferAsync, void(TransferType transferType));
  OPERATION(GetTransferRequestUrlAsync, String(TransferType transferType));
  OPERATION(GetTransferUserInfoByCodeAsync,
            Ref<TransferUserInfo>(String transferCode, String password, String userToken));
  OPERATION(GetTransferUserInfoByAppleAuthServiceAsync,
            Ref<TransferUserInfo>(String nonce, String idToken, String userToken));
  OPERATION(GetTransferUserInfoByTokenAsync, Ref<TransferUserInfo>(String transactionKey, String userToken));
  /// Answers the login token of the account taken over.
  OPERATION(TransferAsync, String(String transactionKey));
};

}  // namespace Shared::Services
