/*
 * Collects the three button column pairs of a map object into a list.
 */
#include "game/masters/map/map_object_master.h"

namespace Game {

Array<MapObjectMaster::ButtonInfo> MapObjectMaster::GetButtonInfos() const {
  const Array<ButtonInfo> buttons = {
      {ButtonText1, ButtonHref1}, {ButtonText2, ButtonHref2}, {ButtonText3, ButtonHref3}};
  // The label alone decides: a button without a link stays, and gaps close up.
  return buttons.Where([](const auto& button) { return !button.Text.empty(); });
}

}  // namespace Game
