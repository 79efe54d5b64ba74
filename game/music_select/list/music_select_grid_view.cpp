/*
 * Registers the grid's cell and view, whose code is all in the header.
 */
#include "game/music_select/list/music_select_grid_view.h"

namespace Game {

REGISTER(MusicSelectGridCell, Cell);
REGISTER(MusicSelectGridView);

}  // namespace Game
