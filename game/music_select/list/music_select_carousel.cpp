/*
 * Ties a song cell to the wheel: the cell's hold goes out through the wheel, and its charts are
 * drawn with the context that the wheel shares.
 */
#include "game/music_select/list/music_select_carousel.h"

namespace Game {

REGISTER(MusicSelectCarousel);
REGISTER(MusicSelectCarouselCell, _cell);

void MusicSelectCarouselCell::Initialize() {
  Base::Initialize();
  // The model is read at the time of the hold, as `UpdateContent` may have changed it since.
  _cell->OnHold().Subscribe(this, [this] { Wheel().Hold(Ref(_cell->Model)); });
}

void MusicSelectCarouselCell::UpdateContent(const Ref<ChartModel>& model) {
  _cell->UpdateData(model, Wheel().CellContext);
  if (IsSelected()) _cell->StartSelectAnimation(true);
}

}  // namespace Game
