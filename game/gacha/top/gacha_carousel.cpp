/*
 * Fills the carousel's banner cells and decides when their textures load. UpdateContent notes a
 * new gacha in _unloaded; LoadBanner, run on position updates and by LoadEveryBanner, takes it
 * from there and clears it, so a banner is requested once for each change of gacha.
 */
#include "game/gacha/top/gacha_carousel.h"

#include "engine/core/format.h"
#include "engine/render/hit_test.h"
#include "game/app/extensions/texture_extensions.h"

namespace Game {

REGISTER(GachaCarouselCell, _newBadge, _banner, _selectedFrame);
REGISTER(GachaCarousel);

void GachaCarouselCell::UpdateContent(const Ref<GachaMaster>& itemData) {
  // Stores the new id while comparing the former one, so refreshing the same gacha does not cancel
  // its load.
  if (std::exchange(_shownId, itemData->Id) != itemData->Id) {
    GetGameObject()->SetName(Format("GachaBanner{0}", itemData->Id));
    // Loaded once the cell has its place.
    _canceller.Cancel();
    _unloaded = itemData;
  }
  _newBadge->SetActive(!IsSelected() && itemData->IsNew());
  _selectedFrame->SetActive(IsSelected());
}

void GachaCarouselCell::UpdatePosition(float position) {
  CarouselCell::UpdatePosition(position);
  LoadBanner();
}

void GachaCarouselCell::LoadBanner() {
  if (!_unloaded) return;
  const auto carousel = GetComponentInParent<GachaCarousel>();
  if (carousel && carousel->HoldsBannersOutOfView() && !IsInView()) return;
  BindAsync(std::exchange(_unloaded, nullptr)->GetLogoTextureAsync(), _banner, _canceller.Token()).Forget();
}

bool GachaCarouselCell::IsInView() const {
  const Ref<GameObject> container = GetGameObject()->Parent();
  return !container ||
         ScreenRectOf(*GetGameObject()->GetRectTransform()).Overlaps(ScreenRectOf(*container->GetRectTransform()));
}

void GachaCarousel::LoadEveryBanner() {
  // Lowered first, or LoadBanner would still hold back the cells out of view.
  _holdsOutOfView = false;
  for (const auto& cell : GetComponentsInChildren<GachaCarouselCell>(true)) cell->LoadBanner();
}

}  // namespace Game
