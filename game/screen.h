#pragma once

// What nearly every screen's source file uses. It is precompiled; headers do not include it.

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/core/numbers.h"
#include "engine/reactive/timers.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

using GameText = DefinedGameTextType;

}  // namespace Game
