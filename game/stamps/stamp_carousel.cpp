/*
 * Shows stamps in pages and lets the player pick one. A tap in a page's grid passes through its
 * cell to the one subject of the carousel, while selection and favourite marks travel the other
 * way, from the carousel to its grids. The tab turns toggle choices into categories and words the
 * empty message to match.
 */
#include "game/stamps/stamp_carousel.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/stamps_texts.h"
#include "game/ui/navigation/tab.h"

namespace Game {

REGISTER(StampIcon, _emptyImage, _stampImage);
REGISTER(StampGridView);
REGISTER(StampCarouselCell, _stampGridView);
REGISTER(StampCarousel);
REGISTER(StampTab, _tab, _emptyText);

void StampIcon::SetData(Ref<StampMaster> stamp) {
  Base::SetData(stamp);
  // A null stamp and one with an id below 1 both show the empty picture.
  const bool isEmpty = !stamp || stamp->Id < 1;
  _emptyImage->SetActive(isEmpty);
  _stampImage->SetActive(!isEmpty);
  if (!isEmpty) BindAsync(stamp->GetTextureAsync(), _stampImage).Forget();
}

void StampCarouselCell::Initialize() {
  Base::Initialize();
  _stampGridView->OnSelect().Subscribe(
      this, [this](const Ref<StampMaster>& stamp) { GetComponentInParent<StampCarousel>()->_onSetData.OnNext(stamp); });
}

void StampCarousel::SelectData(const Ref<StampMaster>& stamp) {
  // StampFavoritePresenter passes null here when a favourite slot holds the selection.
  for (const auto& grid : GetComponentsInChildren<StampGridView>(true)) grid->Select(stamp);
}

void StampCarousel::SetFavoriteSettingStamps(const StampPage& stamps) {
  for (const auto& grid : GetComponentsInChildren<StampGridView>(true)) grid->SetFavoriteSettingIcons(stamps);
}

Observable<StampTabCategory> StampTab::OnSelectChanged(StampTabCategory initial) {
  _toggles = _tab->Create<StampTabCategory>();
  // An undefined category falls back to the first toggle. Category values double as toggle indices
  // here, below and in Hide, so their order must match.
  ResetToggles(_toggles, IsDefined(initial) ? ToInt(initial) : 0);
  return Game::OnSelectChanged(_toggles).Select([emptyText = _emptyText](int index) {
    const auto category = StampTabCategory(index);
    const auto missing = category == StampTabCategory::Favorites ? GameText::FavoriteStamps
                         : category == StampTabCategory::History ? GameText::History
                                                                 : GameText::Stamps;
    emptyText->SetText(GameText::HasNoItems.Format(missing.ToString()));
    return category;
  });
}

// Needs OnSelectChanged to have run, since that fills _toggles.
void StampTab::Hide(StampTabCategory category) { _toggles[ToInt(category)]->SetActive(false); }

}  // namespace Game
