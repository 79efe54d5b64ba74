#include "game/settings/live_se/live_se_requests.h"

#include "game/app/api_client.h"
#include "game/masters/common/common_value_master.h"
#include "game/screen.h"
#include "shared/services/api_status_code.h"

namespace Game {

Task<bool> TryLiveSERequestAsync(Task<> request) {
  const auto outcome = co_await request.Settled();
  const auto* refusal = outcome.FailureAs<RpcException>();
  if (!refusal) {
    outcome.Result();
    co_return true;
  }
  if (refusal->Is(ApiStatusCode::StringLengthNotCorrect)) {
    co_await Popup().ShowOkPopupAsync(
        Format(GameText::LiveSEPresetNameLengthLimit.ToString(), GetValue(CommonValueType::LiveSEPresetNameMaxLength)));
  } else {
    co_await Popup().ShowApiErrorPopupAsync(refusal->StatusCode());
  }
  co_return false;
}

}  // namespace Game
