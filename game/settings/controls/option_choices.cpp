/*
 * Keeps no state of its own: each call asks the child toggles again, so chips can be added or
 * reordered without touching this code.
 */
#include "game/settings/controls/option_choices.h"

#include "game/app/extensions/toggle_extensions.h"
#include "game/app/sound/sound_player.h"

namespace Game {

REGISTER(OptionChoices);

int OptionChoices::Index() const { return GetOnIndex(GetComponentsInChildren<Toggle>(true)); }

Observable<int> OptionChoices::OnSelected() const {
  return OnSelectChanged(GetComponentsInChildren<Toggle>(true), false);
}

void OptionChoices::Awake() {
  for (const auto& chip : GetComponentsInChildren<Toggle>(true)) {
    chip->OnChange().Where(std::identity()).Subscribe(this, [] { SoundPlayer::Play(OutgameSE::Select); });
  }
}

void OptionChoices::SelectIndex(int index, bool doNotify) {
  const Toggles chips = GetComponentsInChildren<Toggle>(true);
  // With three chips, index 5 becomes 0. A chip that is already on is left alone, so nobody is
  // notified even with doNotify.
  if (!chips.HasIndex(index)) index = 0;
  if (index != Index()) (doNotify ? ResetToggles : ResetTogglesWithoutNotify)(chips, index);
}

}  // namespace Game
