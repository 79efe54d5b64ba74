#include "game/gacha/top/gacha_carousel.h"

#include "engine/core/format.h"
#include "game/app/extensions/texture_extensions.h"

namespace Game {

REGISTER(GachaCarouselCell, _newBadge, _banner, _selectedFrame);
REGISTER(GachaCarousel);

void GachaCarouselCell::UpdateContent(const Ref<GachaMaster>& itemData) {
  if (std::exchange(_shownId, itemData->Id) != itemData->Id) {
    GetGameObject()->SetName(Format("GachaBanner{0}", itemData->Id));
    BindAsync(itemData->GetLogoTextureAsync(), _banner, _canceller.Token()).Forget();
  }
  _newBadge->SetActive(!IsSelected() && itemData->IsNew());
  _selectedFrame->SetActive(IsSelected());
}

}  // namespace Game
