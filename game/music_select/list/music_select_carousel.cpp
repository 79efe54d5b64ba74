#include "game/music_select/list/music_select_carousel.h"

#include "engine/animation/ease.h"
#include "engine/scene/transform.h"

namespace Game {

REGISTER(MusicSelectCarousel, _oneSongRecord);
REGISTER(MusicSelectCarouselCell, _cell);

void MusicSelectCarousel::SetShown(bool isShown) {
  SetActive(isShown);
  ShowRecord();
}

void MusicSelectCarousel::SetData(Array<Ref<ChartModel>> charts) {
  _isPlacing = true;
  Base::SetData(std::move(charts));
  ShowRecord();
}

void MusicSelectCarousel::ShowRecord() {
  if (_oneSongRecord) _oneSongRecord->SetActive(IsActiveInHierarchy() && Items().Count() == 1);
}

void MusicSelectCarousel::Select(const Ref<ChartModel>& chart, bool needsRestorePosition) {
  const int index = Items().IndexOf(chart);
  if (index < 0 || (index == SelectedIndex() && !_isPlacing)) return;
  _isPlacing = true;
  Jump(index);
  _isPlacing = false;
}

Observable<Ref<ChartModel>> MusicSelectCarousel::OnSelected() const {
  return OnSelectedChanged()
      .Skip(1)
      .Where([this](int index) { return !_isPlacing && Items().HasIndex(index); })
      .Select([this](int index) { return Items()[index]; });
}

void MusicSelectCarouselCell::Initialize() {
  Base::Initialize();
  _carousel = GetComponentInParent<MusicSelectCarousel>();
  _cell->OnHold().Subscribe(this, [this] { _carousel->_onHold.OnNext(Ref(_cell->Model)); });
}

void MusicSelectCarouselCell::UpdateContent(const Ref<ChartModel>& model) {
  _cell->UpdateData(model, _carousel->_cellContext);
  if (IsSelected()) _cell->StartSelectAnimation(true);
}

void MusicSelectCarouselCell::UpdatePosition(float position) {
  constexpr float FanDegrees = -55;
  Base::UpdatePosition(position);
  GetTransform()->SetLocalEulerAngles({0, 0, (Evaluate(Ease::InOutCubic, position) - 0.5f) * FanDegrees});
}

}  // namespace Game
