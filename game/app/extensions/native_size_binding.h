#pragma once

#include "game/app/extensions/texture_extensions.h"

namespace Game {

/// Binds a picture as `BindAsync` does, from a load or a path of the texture cache, and then the graphic takes the
/// picture's own size.
template <class Source, class Graphic>
Task<> BindAtNativeSizeAsync(Source source, Ref<Graphic> graphic) {
  co_await BindAsync(std::move(source), graphic);
  if (!graphic->IsDestroyed()) graphic->SetNativeSize();
}

}  // namespace Game
