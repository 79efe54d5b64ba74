/*
 * Sends a preset to the server and turns a name of unacceptable length into a message and a false
 * result, so that callers can put the old name back.
 */
#include "game/settings/live_se/live_se_requests.h"

#include "game/app/api_client.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/ui/popup/message.h"
#include "shared/services/api_status_code.h"
#include "shared/services/live_se_service.h"

namespace Game {

Task<bool> StoreLiveSEPresetAsync(Ref<LiveSE> preset) {
  const auto store = co_await ApiClient::Create<ILiveSEService>().SetPresetAsync.Handling(
      ApiStatusCode::StringLengthNotCorrect)(preset);
  if (!store.IsRefused()) co_return true;
  // The limit is read from the master data, so the text follows the configured value.
  co_await ShowMessageAsync(
      Format(GameText::LiveSEPresetNameLengthLimit.ToString(), GetValue(CommonValueType::LiveSEPresetNameMaxLength)));
  co_return false;
}

}  // namespace Game
