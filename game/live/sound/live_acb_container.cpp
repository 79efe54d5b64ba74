/*
 * Loads one cue sheet for each tap sound category and keeps the names for unloading.
 */
#include "game/live/sound/live_acb_container.h"

#include "engine/audio/audio.h"
#include "game/app/player_songs.h"
#include "game/app/player_updates.h"
#include "game/masters/live/live_se_master.h"
#include "pumice/sound/cri_utility.h"
#include "shared/services/user_response.h"

namespace Game {

LiveAcbContainer::LiveAcbContainer(const std::optional<std::string>& extraPath) {
  Player::ValidateAvailableLiveSEs();
  const auto& chosen = Player::Songs().LiveSEs();
  // The empty slot is needed: `operator[]` indexes by category value, so the sheets must be added
  // in the order of the enum, starting with `None`.
  _acbs.Add(extraPath ? Load(*extraPath) : nullptr);
  for (int category = ToInt(LiveSECategory::Tap1); category <= ToInt(LiveSECategory::LongLoop); ++category) {
    _acbs.Add(Load(LiveSEMaster::GetAcbPath(chosen.GetValueOrDefault(static_cast<LiveSECategory>(category)))));
  }
}

Ref<CueSheet> LiveAcbContainer::Load(const std::string& name) {
  _acbNames.Add(name);
  return CriUtility::GetOrAddAcb(name);
}

void LiveAcbContainer::Dispose() {
  // Emptying the list first makes a second call do nothing.
  for (const auto& name : std::exchange(_acbNames, {})) Audio::RemoveCueSheet(name);
}

}  // namespace Game
