/*
 * Drives a canvas group's alpha from 0 to 1 on opening and back to 0 on closing, each over
 * FadeTime.
 */
#include "game/app/modules/fade_module_base.h"

#include "engine/render/canvas_group.h"
#include "pumice/helpers/task_helper.h"

namespace Game {

REGISTER(FadeModuleBase);

void FadeModuleBase::Awake() {
  _canvasGroup = GetGameObject()->GetOrAddComponent<CanvasGroup>();
  _canvasGroup->SetAlpha(0);
}

Task<> FadeModuleBase::OpenAsync() {
  // Captures the group rather than this, so the fade's steps never reach through the module.
  return SetIntervalAsync(FadeTime, [group = _canvasGroup](float progress) { group->SetAlpha(progress); });
}

Task<> FadeModuleBase::CloseAsync() {
  return SetIntervalAsync(FadeTime, [group = _canvasGroup](float progress) { group->SetAlpha(1 - progress); });
}

}  // namespace Game
