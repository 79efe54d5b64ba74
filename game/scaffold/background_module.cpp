/*
 * Switches between background objects, loading a picture first when a path is given.
 */
#include "game/scaffold/background_module.h"

#include "engine/render/canvas.h"
#include "game/app/texture_cache.h"

namespace Game {

REGISTER(BackgroundModule, _objects, _image);

Task<> BackgroundModule::ShowAsync(Mode mode, std::string texturePath) {
  if (mode == Mode::Keep) co_return;
  if (!texturePath.empty()) {
    mode = Mode::Texture;
    _image->SetTexture(co_await TextureCache::Instance().GetOrLoadAsync(texturePath));
  }
  // Comes after the load, so the old background stays until the picture is there.
  for (int index = 0; const auto& object : _objects) object->SetActive(index++ == ToInt(mode));
}

void BackgroundModule::Rescale() { GetComponent<CanvasScaler>()->SetMatch(ScreenMatch::Height); }

}  // namespace Game
