/*
 * Makes a button from the prefab for each choice and keeps them in one list, so that a tap can
 * clear the whole set.
 */
#include "pumice/adv/adv_select_manager.h"

#include "engine/scene/game_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace Pumice::ADV {

void ADVViewSelectButton::Initialize(const std::string& text, std::function<void()> onClick) {
  SetActive(true);
  _label->SetText(text);
  _button->OnClick().Subscribe(this, std::move(onClick));
}

void ADVSelectManager::Create(const std::string& text, std::function<void()> onSelect) {
  const auto button = InstantiateBeside(_prefab);
  _selectButtons.Add(button);
  button->Initialize(text, [this, onSelect] {
    // The list is emptied before the callback runs, so choices that onSelect creates are not
    // destroyed with these.
    for (const auto& each : std::exchange(_selectButtons, {})) each->DestroyObject();
    onSelect();
  });
}

REGISTER(ADVViewSelectButton, _label, _button);
REGISTER(ADVSelectManager, _prefab);

}  // namespace Pumice::ADV
