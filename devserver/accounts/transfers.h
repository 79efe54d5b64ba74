#pragma once

#include <string>

#include "devserver/frame/call.h"
#include "shared/services/transfer_user_info.h"

namespace DevServer {

/// The address of the page on which the player signs in to `service`: to link it to the account `accountId`, or, with
/// 0, to take over the account that it is linked to.
std::string SignInPageAddress(Call& call, std::int64_t accountId, TransferType service);

/// Carries out what the page at `state` was opened for, as `userName` at the service, and gives the link back into the
/// game with the outcome. Refuses a state that was never given or has been answered.
std::string AnswerSignIn(Call& call, const std::string& state, const std::string& userName);

/// At a login with a token: the code that took the account over is spent now that the new device holds the token.
void SettleTransfer(Call& call, const Account& account);

}  // namespace DevServer
