#include "game/settings/live_se/live_se_requests.h"

#include "game/app/api_client.h"
#include "game/masters/common/common_value_master.h"
#include "game/screen.h"
#include "shared/services/api_status_code.h"

namespace Game {

Task<bool> TryLiveSERequestAsync(Task<> request) {
  int status = 0;
  try {
    co_await request;
    co_return true;
  } catch (const RpcException& refusal) {
    status = refusal.StatusCode();
  }
  if (status == ToInt(ApiStatusCode::StringLengthNotCorrect)) {
    co_await Popup().ShowOkPopupAsync(
        Format(GameText::LiveSEPresetNameLengthLimit.ToString(), GetValue(CommonValueType::LiveSEPresetNameMaxLength)));
  } else {
    co_await Popup().ShowApiErrorPopupAsync(status);
  }
  co_return false;
}

}  // namespace Game
