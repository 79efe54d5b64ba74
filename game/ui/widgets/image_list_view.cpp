/*
 * Registers a sideways list of pictures, whose cells load from a path without waiting.
 */
#include "game/ui/widgets/image_list_view.h"

#include "game/app/extensions/texture_extensions.h"

namespace Game {

REGISTER(ImageListCell, _image);
REGISTER(ImageListView);

void ImageListCell::UpdateData(const std::string& path) { BindAsync(path, _image).Forget(); }

}  // namespace Game
