#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/information.h"

namespace Shared {

/// Everything that the support pages list.
struct SupportData : RefCounted {
  Array<Ref<Information>> Topics;
  Array<Ref<FAQ>> FAQs;
  RECORD(SupportData, Topics, FAQs);
};

/// Help topics and frequently asked questions.
struct ISupportService : Service<ISupportService> {
  OPERATION(GetSupportDataAsync, Ref<SupportData>());
  OPERATION(CountFAQAccessAsync, void(int id));
};

}  // namespace Shared
