#include "game/settings/live_se/live_se_requests.h"

#include "game/app/api_client.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup.h"
#include "shared/services/api_status_code.h"

namespace Game {

Task<bool> TryLiveSERequestAsync(Task<> request) {
  const auto outcome = co_await request.Settled();
  if (IsRefused(outcome, ApiStatusCode::StringLengthNotCorrect)) {
    co_await Popup().ShowOkPopupAsync(
        Format(GameText::LiveSEPresetNameLengthLimit.ToString(), GetValue(CommonValueType::LiveSEPresetNameMaxLength)));
    co_return false;
  }
  if (co_await Popup().ExplainRefusalAsync(outcome)) co_return false;
  outcome.Result();
  co_return true;
}

}  // namespace Game
