/*
 * Makes one copy of `_itemBase` for each caption and returns their toggles in the same order,
 * which is also the order of the indices that `SetBadge` takes.
 */
#include "game/ui/navigation/tab.h"

#include "engine/core/format.h"
#include "engine/ui/toggle.h"
#include "game/ui/widgets/number_badge.h"

namespace Game {

REGISTER(TabItem, _toggle, _numberBadge);
REGISTER(Tab, _itemBase);

Ref<Toggle> TabItem::SetData(std::string text, int badgeNumber) {
  SetBadge(badgeNumber);
  _toggle->SetText(std::move(text));
  return _toggle;
}

void TabItem::SetBadge(int number) { _numberBadge->SetUp(number); }

Array<Ref<Toggle>> Tab::Create(const Array<Caption>& captions) {
  // Leaves `_items` empty before the new tabs are added, so that names and indices start from 0
  // again.
  for (const auto& item : std::exchange(_items, {})) item->DestroyObject();
  const auto toggles = captions.Select([this](const Caption& caption) {
    const auto item = _items.Add(Instantiate(_itemBase, this));
    // The item is already in the list, so the first is "Tab0".
    item->GetGameObject()->SetName(Format("Tab{0}", _items.Count() - 1));
    return item->SetData(caption.Text, caption.BadgeNumber);
  });
  // Before they show, so that the first tab is lit from its first frame.
  if (toggles.Any()) toggles.First()->SetIsOn(true);
  for (const auto& item : _items) item->SetActive(true);
  return toggles;
}

}  // namespace Game
