#pragma once

#include <optional>

#include "engine/core/map.h"
#include "game/app/links/destination.h"
#include "game/masters/fwd.h"
#include "shared/enums/item_enums.h"
#include "shared/enums/mission_enums.h"

namespace Shared {
class IMissionData;
}  // namespace Shared

namespace Game {

struct IMissionDetail;

/// The missions and the notices of what they unlock. Each destination's feature gives it its route; see destination.h.
namespace Routes {

/// The beginners' missions, which take what waits and lead the tutorial on.
inline const Destination<> BeginnersMission{"scene:BeginnersMission"};
/// The mission screen, on the category that the player last chose.
inline const Destination<> MissionTop{"scene:MissionTop"};
/// The mission screen on a category, unless the player tapped another when last there.
inline const Destination<MissionCategory> MissionTopOn{"scene:MissionTop/category"};
/// A mission's progress towards its target, its term and reward, with the way to go and do it; the player's data of
/// it, if any, names its challenge song.
inline const Destination<Ref<IMissionDetail>, int, Ref<IMissionData>> MissionDetail{"popup:MissionDetailPopup"};
/// Says that a deck holds more support members now, from the first count to the second; true when the player chose
/// to go and fill the places.
inline const Question<bool(int, int)> SupportMemberUnlock{"popup:SupportMemberUnlockPopup"};
/// How many of each held item of a category to spend on a value, from its count now towards a most, with a note and
/// the value's name and icon; none when the player cancelled. It spends nothing: the caller sends the choice.
inline const Question<std::optional<Map<int, int>>(StockCategory, std::string, std::string, Ref<Texture>, int, int)>
    UseItems{"popup:UseItemSelectPopUp"};
/// Tells of the characters whose parameters may rise further now than at the limits given, by character id, if any;
/// ends when the notice has closed.
inline const Destination<Map<int, Ref<ParameterLevelMaster>>> ParameterLimitUnlock{"popup:ParameterLimitUnlockPopup"};

}  // namespace Routes
}  // namespace Game
