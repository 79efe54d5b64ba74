/*
 * Shows category names in a carousel and, for shops, turns the selection into a stream of category
 * names. ShowCategories builds the items, opens on the remembered category, and then on each
 * selection remembers the name and marks its entries as seen. The header's template method maps
 * those names to the entries' data.
 */
#include "game/ui/navigation/category_carousel.h"

#include "engine/text/text.h"
#include "game/app/settings/checkable_save_data.h"

namespace Game {

REGISTER(CategoryCarouselCell, _active, _inactive, _categories);
REGISTER(CategoryCarousel);
REGISTER(ShopCategoryCarouselCell, _active, _inactive, _newBadge, _categories);
REGISTER(ShopCategoryCarousel);

void CategoryCarouselCell::UpdateContent(const std::string& category) {
  _active->SetActive(IsSelected());
  _inactive->SetActive(!IsSelected());
  for (const auto& label : _categories) label->SetText(category);
}

void ShopCategoryCarouselCell::UpdateContent(const ShopCategory& category) {
  _active->SetActive(IsSelected());
  _inactive->SetActive(!IsSelected());
  for (const auto& label : _categories) label->SetText(category.ItemName);
  // The test is optional, and calling an empty std::function would throw.
  _newBadge->SetActive(category.ShowNewBadge && category.ShowNewBadge());
}

Observable<std::string> ShopCategoryCarousel::ShowCategories(const Map<std::string, Array<int>>& ids,
                                                             const Ref<ICheckableSaveData>& saveData,
                                                             const Ref<ShopCategoryCarouselContext>& context) {
  const Array<std::string> names = ids.Keys();
  SetData(names.Select([&](const std::string& name) {
    // The ids are copied into the test, because it runs on later refreshes, when the caller's map
    // is gone.
    const auto hasUnseen = [saveData, own = ids[name]] {
      return own.Any([&](int id) { return !saveData->IsChecked(id); });
    };
    return ShopCategory{name, hasUnseen};
  }));
  // A remembered category that is no longer among the names falls back to the first.
  Select(context->Category ? std::max(0, names.IndexOf(*context->Category)) : 0, true);

  return OnSelectedChanged().Select([=, this](int index) {
    // An empty shop still has a selected index, but no name to go with it.
    if (!names.HasIndex(index)) return std::string();
    // Keeping the name rather than the index finds the category again even if the order changes.
    context->Category = names[index];
    saveData->MarkAsChecked(ids[names[index]]);
    // Its badge goes at once.
    Refresh();
    return names[index];
  });
}

}  // namespace Game
