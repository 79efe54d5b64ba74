#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Game {

/// What lies behind the screens.
class BackgroundModule : public FadeModuleBase {
  COMPONENT(BackgroundModule, FadeModuleBase);

 public:
  /// `Live` is for the screens that lead to a live; `Keep` leaves whatever is shown.
  NESTED_ENUM(Mode, int, Basic, Texture, Live, Keep, None);

  /// With a path, shows that picture whatever the mode, unless the mode is `Keep`.
  Task<> ShowAsync(Mode mode, std::string texturePath = {});
  /// Makes the background's scale follow the screen's height.
  void Rescale();

 private:
  /// By mode.
  Array<Ref<GameObject>> _objects;
  Ref<RawImage> _image;
};

}  // namespace Game
