#pragma once

#include "game/stamps/stamp_select_model.h"
#include "game/ui/list/favorite_grid_view.h"
#include "game/ui/navigation/arrow_attached_carousel.h"

namespace Game {

/// `<StampIcon>`: a stamp, or an empty slot.
class StampIcon : public FavoriteGridCell<Ref<StampMaster>> {
  COMPONENT(StampIcon, FavoriteGridCell);

 public:
  void SetData(Ref<StampMaster> stamp) override;

 private:
  Ref<GameObject> _emptyImage;
  Ref<RawImage> _stampImage;
};

/// Stamps side by side.
class StampGridView : public FavoriteGridView<StampIcon, Ref<StampMaster>> {
  COMPONENT(StampGridView, FavoriteGridView);
};

/// One page of a `StampCarousel`.
class StampCarouselCell : public CarouselCell<StampPage> {
  COMPONENT(StampCarouselCell, CarouselCell);

 public:
  void Initialize() override;
  void UpdateContent(const StampPage& page) override { _stampGridView->SetData(page); }
  const Ref<StampGridView>& GridView() const { return _stampGridView; }

 private:
  Ref<StampGridView> _stampGridView;
};

/// `<StampCarousel>`: pages of stamps.
class StampCarousel : public ArrowAttachedCarousel<StampPage> {
  COMPONENT(StampCarousel, ArrowAttachedCarousel);

 public:
  /// The stamps that are tapped, on any page.
  Observable<Ref<StampMaster>> OnSetData() const { return _onSetData; }
  /// Marks that stamp alone as selected.
  void SelectData(const Ref<StampMaster>& stamp);
  void SetFavoriteSettingStamps(const StampPage& stamps);

 private:
  friend class StampCarouselCell;

  Subject<Ref<StampMaster>> _onSetData;
};

/// The tabs over a `StampCarousel`, which also word its empty message.
class StampTab : public Component {
  COMPONENT(StampTab, Component);

 public:
  /// Makes the tabs anew. Gives `initial` at once, then each choice.
  Observable<StampTabCategory> OnSelectChanged(StampTabCategory initial);
  void Hide(StampTabCategory category);

 private:
  Ref<Tab> _tab;
  Ref<Text> _emptyText;
  Array<Ref<Toggle>> _toggles;
};

}  // namespace Game
