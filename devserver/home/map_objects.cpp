#include "devserver/frame/handlers.h"
#include "game/masters/map/map_object_master.h"
#include "shared/services/home_service.h"

namespace DevServer {

// A tap on a template of the town answers the link of its row, if it has one; an object that is gone says so.
HANDLE(IHomeService, TapMapObjectAsync, int id) {
  const auto row = MapObjectMaster::GetOrDefault(id);
  Require(row && row->Spot()->ObjectType == MapObjectType::Prefab, ApiStatusCode::DataError);
  Require(row->StartDate <= call.Now() && call.Now() <= row->EndDate, ApiStatusCode::TermsNotValid);
  return row->ButtonHref1;
}

}  // namespace DevServer
