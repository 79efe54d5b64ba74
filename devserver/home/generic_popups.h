#pragma once

#include "devserver/frame/call.h"
#include "shared/services/generic_popup_data.h"

namespace DevServer {

/// What clients show before they log in; none unless the control port has set one.
Ref<GenericPopupData> StartNotice(Call& call);

}  // namespace DevServer
