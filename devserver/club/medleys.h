#pragma once

#include "devserver/frame/account.h"
#include "shared/services/dj_booth_service.h"

namespace DevServer {

/// An account's medleys. It starts with one, open to visitors, made of songs that it owns.
struct Medleys : RefCounted {
  void OnCreate(const Account& account);

  Array<Ref<DJBoothMedley>> Setlists;
  RECORD(Medleys, Setlists);
};

}  // namespace DevServer
