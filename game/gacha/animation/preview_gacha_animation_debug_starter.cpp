/*
 * Ties the shared debug starter to the gacha preview scene and registers it, overriding nothing of
 * the template's behaviour.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/gacha/animation/preview_gacha_animation.h"

namespace Game {
namespace {

class PreviewGachaAnimationDebugStarter : public ZVNDebugStarter<PreviewGachaAnimation> {
  COMPONENT(PreviewGachaAnimationDebugStarter, ZVNDebugStarter<PreviewGachaAnimation>);
};

}  // namespace

REGISTER(PreviewGachaAnimationDebugStarter);

}  // namespace Game
