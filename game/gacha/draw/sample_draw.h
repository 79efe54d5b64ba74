#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "shared/services/gacha_service.h"

namespace Game {

/// Draws made up for a developer's scene starters, with no server behind them.
namespace SampleDraw {

/// The draw option with this id, or the first one when the id names none.
Ref<GachaDrawMaster> DrawMasterOrFirst(int drawMasterId);

/// An answer that drew these cards, of which the first `ownedCount` came back as the player's new cards.
Ref<GachaResponse> Answer(Array<Ref<GachaCard>> drawn, int ownedCount);

}  // namespace SampleDraw

}  // namespace Game
