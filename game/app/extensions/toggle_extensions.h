#pragma once

#include "engine/reactive/observable.h"
#include "game/prelude.h"

namespace Game {

// Rows of toggles.

using Toggles = Array<Ref<Toggle>>;

/// The index of the toggle that is on, now and after each change. With `hasSound`, changes play the select sound.
Observable<int> OnSelectChanged(const Toggles& toggles, bool hasSound = true);
/// Shows only the content with the index of the toggle that is on.
void SetTabContent(const Toggles& toggles, const Array<Ref<GameObject>>& contents);
void ResetToggles(const Toggles& toggles, int index = 0);
void ResetTogglesWithoutNotify(const Toggles& toggles, int index = 0);
/// -1 when none is on.
int GetOnIndex(const Toggles& toggles);
/// Replaces `original` by a copy for each text.
Toggles CloneToggles(const Ref<Toggle>& original, const Array<std::string>& texts, int currentIndex);

}  // namespace Game
