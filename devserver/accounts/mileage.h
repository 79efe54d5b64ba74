#pragma once

#include "devserver/frame/account.h"
#include "shared/enums/user_enums.h"

namespace DevServer {

/// Counts diamonds that the account has spent towards next month's rank.
void AddMileage(const Account& account, int diamonds);

/// The rank that holds this month.
MileageRank CurrentMileageRank(const Account& account);

}  // namespace DevServer
