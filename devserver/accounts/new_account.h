#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

/// Makes an account that can play at once, from whatever the master tables hold.
Account CreateAccount(Call& call);

/// Makes the accounts that stand in for other players, unless they exist or there is no content yet.
void AddComputerAccounts(Call& call);
/// From the weakest to the strongest.
Array<Account> ComputerAccounts(Call& call);

}  // namespace DevServer
