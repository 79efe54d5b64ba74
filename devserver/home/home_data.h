#pragma once

#include "devserver/frame/call.h"
#include "shared/services/home_service.h"

/// Adds a feature's share to what the home screen is told: the body fills in members of `data` for the signed-in
/// `account`. Whatever it grants reaches the client with the same answer.
#define ON_HOME_DATA(Name)                                                      \
  static void Name(Call& call, const Account& account, HomeDataResponse& data); \
  static const bool Name##IsRegistered = ::DevServer::AddHomeDataSource(&Name); \
  static void Name(Call& call, const Account& account, HomeDataResponse& data)

namespace DevServer {

using HomeDataSource = void (*)(Call& call, const Account& account, HomeDataResponse& data);
bool AddHomeDataSource(HomeDataSource source);

}  // namespace DevServer
