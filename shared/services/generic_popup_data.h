#pragma once

#include "engine/serialization/record.h"
#include "shared/objects/information.h"

namespace Shared {

ENUM(GenericPopupDataCategory, int, Normal, GachaShared);

/// A popup that the server defines.
struct GenericPopupData : RefCounted {
  NullableString Title;
  Array<Ref<InformationContent>> Contents;
  Array<Ref<PopupButtonData>> Buttons;
  RECORD(GenericPopupData, Title, Contents, Buttons);
};

}  // namespace Shared
