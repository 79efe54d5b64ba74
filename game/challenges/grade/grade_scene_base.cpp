/*
 * Registers the graded screens' scene base and backdrop, without fields.
 */
#include "game/challenges/grade/grade_scene_base.h"

namespace Game {

REGISTER(GradeSceneBase);
REGISTER(GradeBackgroundModule);

}  // namespace Game
