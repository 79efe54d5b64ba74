#include "game/masters/characters/live2d_ui_chat_master.h"

#include "engine/core/format.h"

namespace Game {

std::string Live2DUIChatMaster::CueName() const { return Format("vo_uichat_{0:D6}_{1:D3}", Id, Character()->Id); }

}  // namespace Game
