#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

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

/// A picture to hold at hand, for a screen that shows it later; one that fails to load gives none, and is left to
/// whatever shows it.
Task<Ref<Texture>> KeepPictureAsync(Task<Ref<Texture>> load);

}  // namespace Game
