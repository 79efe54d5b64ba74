#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Game {

/// Shows a picture in an `Image` or a `RawImage` once it has loaded. Until then the graphic shimmers, or with
/// `isTransparentLoading` shows nothing. Only the latest binding of a graphic shows its picture, so a recycled cell
/// needs no token; a cancelled token keeps the old picture.
///
///   BindAsync(stock->GetIconAsync(), _icon).Forget();
Task<> BindAsync(Task<Ref<Texture>> load, Ref<PictureGraphic> graphic, CancellationToken token = {},
                 bool isTransparentLoading = false);
/// The same for a picture of the texture cache.
Task<> BindAsync(std::string path, Ref<PictureGraphic> graphic, CancellationToken token = {},
                 bool isTransparentLoading = false);

/// The same, from a load or a path of the texture cache, and then the graphic takes the picture's own size.
template <class Source, class Graphic>
Task<> BindAtNativeSizeAsync(Source source, Ref<Graphic> graphic) {
  co_await BindAsync(std::move(source), graphic);
  if (!graphic->IsDestroyed()) graphic->SetNativeSize();
}

/// Whether the server publishes the file. A picture that an answer names is shown only then: a name that it does not
/// publish, as only a damaged answer gives, is no picture.
bool IsPublished(const std::string& path);

/// The shimmer of a graphic whose picture is on its way.
Ref<Material> GetLoadingMaterial();

}  // namespace Game
