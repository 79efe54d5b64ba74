#pragma once

#include <functional>

#include "engine/core/map.h"
#include "game/ui/navigation/carousel.h"

namespace Game {

class ICheckableSaveData;

/// A category's name, lit while it is selected.
class CategoryCarouselCell : public CarouselCell<std::string> {
  COMPONENT(CategoryCarouselCell, CarouselCell);

 public:
  void UpdateContent(const std::string& category) override;

 private:
  Ref<GameObject> _active;
  Ref<GameObject> _inactive;
  Array<Ref<Text>> _categories;
};

/// `<CategoryCarousel>`: a column of category names.
class CategoryCarousel : public Carousel<std::string> {
  COMPONENT(CategoryCarousel, Carousel);
};

/// A category of a shop. The test for its badge may be left out.
struct ShopCategory {
  std::string ItemName;
  std::function<bool()> ShowNewBadge;
};

/// The category that a shop showed last, or is to open on.
struct ShopCategoryCarouselContext : RefCounted {
  std::optional<std::string> Category;
};

/// A category's name, with a badge while it holds something that the player has not seen.
class ShopCategoryCarouselCell : public CarouselCell<ShopCategory> {
  COMPONENT(ShopCategoryCarouselCell, CarouselCell);

 public:
  void UpdateContent(const ShopCategory& category) override;

 private:
  Ref<GameObject> _active;
  Ref<GameObject> _inactive;
  Ref<GameObject> _newBadge;
  Array<Ref<Text>> _categories;
};

/// `<ShopCategoryCarousel>`: groups a shop's entries by category and hands out those of the selected one.
class ShopCategoryCarousel : public Carousel<ShopCategory> {
  COMPONENT(ShopCategoryCarousel, Carousel);

 public:
  template <class TData>
  struct Entry {
    int Id = 0;
    std::string Category;
    TData Data;
  };

  int Index() const { return SelectedIndex(); }

  /// Opens on the context's category. The stream gives the selected category's entries, at once and after every change,
  /// and marks them as seen.
  template <class TData>
  Observable<Array<TData>> SetDataAndOnDataSelected(const Array<Entry<TData>>& entries,
                                                    const Ref<ICheckableSaveData>& saveData,
                                                    const Ref<ShopCategoryCarouselContext>& context) {
    Map<std::string, Array<int>> ids;
    Map<std::string, Array<TData>> data;
    for (const auto& entry : entries) {
      ids.GetOrAdd(entry.Category).Add(entry.Id);
      data.GetOrAdd(entry.Category).Add(entry.Data);
    }
    return ShowCategories(ids, saveData, context).Select([data](const std::string& category) {
      return data.GetValueOrDefault(category);
    });
  }

 private:
  Observable<std::string> ShowCategories(const Map<std::string, Array<int>>& ids,
                                         const Ref<ICheckableSaveData>& saveData,
                                         const Ref<ShopCategoryCarouselContext>& context);
};

}  // namespace Game
