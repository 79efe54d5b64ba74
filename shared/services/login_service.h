#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/services/device_request.h"

namespace Shared {

/// The account that was signed in.
struct LoginResponse : RefCounted {
  NullableString UserToken;  // Empty keeps the stored one.
  NullableString PlayerId;
  NullableString DownloadFileFilter;  // Comma-separated prefixes of the batch download; absent for all files.
  RECORD(LoginResponse, UserToken, PlayerId, DownloadFileFilter);
};

/// Signs in, and creates and deletes accounts.
struct ILoginService : Service<ILoginService> {
  /// Fails with `LoginTokenNotFound` when the server does not know the token.
  OPERATION(LoginAsync,
            Ref<LoginResponse>(Ref<DeviceRequest> request, NullableString token, NullableString oneSignalId));
  /// Carries a token, so that a retry after a lost answer signs in to the account that the first one made.
  MARKED_OPERATION(UseRequestToken, CreateUserAndLoginAsync,
                   Ref<LoginResponse>(Ref<DeviceRequest> request, NullableString oneSignalId));
  OPERATION(DeleteUserAsync, void(NullableString token));
};

}  // namespace Shared
