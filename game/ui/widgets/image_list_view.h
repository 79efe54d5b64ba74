#pragma once

#include "game/prelude.h"
#include "pumice/list/horizontal_grid_list_manager.h"
#include "pumice/list/list_item_view_base.h"

namespace Game {

/// A picture, by its asset path.
class ImageListCell : public ListItemViewBase<std::string> {
  COMPONENT(ImageListCell, ListItemViewBase);

 public:
  void UpdateData(const std::string& path) override;

 private:
  Ref<RawImage> _image;
};

/// `<ImageListView>`: pictures that scroll sideways.
class ImageListView : public HorizontalGridListManager<ImageListCell, std::string> {
  COMPONENT(ImageListView, HorizontalGridListManager);
};

}  // namespace Game
