#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/services/device_request.h"

namespace Shared::Services {

/// The account that was signed in.
struct LoginResponse : RefCounted {
  String UserToken;  // Empty keeps the stored one.
  String PlayerId;
  String DownloadFileFilter;  // Comma-separated prefixes of the batch download; absent for all files.
  RECORD(LoginResponse, UserToken, PlayerId, DownloadFileFilter);
};

/// Signs in, and creates and deletes accounts.
struct ILoginService : Service<ILoginService> {
  /// Fails with `LoginTokenNotFound` when the server does not know the token.
  OPERATION(LoginAsync, Ref<LoginResponse>(Ref<DeviceRequest> request, String token, String oneSignalId));
  /// Carries a token, so that a retry after a lost answer signs in to the account that the first one made.
  MARKED_OPERATION(UseRequestToken, CreateUserAndLoginAsync,
                   Ref<LoginResponse>(Ref<DeviceRequest> request, String oneSignalId));
  OPERATION(DeleteUserAsync, void(String token));
};

}  // namespace Shared::Services
