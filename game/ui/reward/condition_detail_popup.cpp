/*
 * Fills the popup with one bulleted line per text, then adds the close button and opens it;
 * condition rows take the same way once turned into their expressions.
 */
#include "game/ui/reward/condition_detail_popup.h"

#include "engine/scene/game_object.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

REGISTER(ConditionDetailPopup, _nodeBase, _textConditionTitle);

Task<> ConditionDetailPopup::ShowAsync(std::string heading, Array<Ref<ConditionMaster>> conditions) {
  return ShowAsync(std::move(heading), conditions.Select([](const auto& row) { return row->Expression(); }));
}

Task<> ConditionDetailPopup::ShowAsync(std::string heading, Array<std::string> texts) {
  SetTitle({});
  _textConditionTitle->SetText(heading);
  for (const auto& text : texts) {
    // Each copy is switched on once its text is set. With no texts the heading stands alone.
    const auto line = InstantiateBeside(_nodeBase);
    line->SetText(GameText::ListItemBullet.ToString() + text);
    line->SetActive(true);
  }
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
