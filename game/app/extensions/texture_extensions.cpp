/*
 * Shows a loaded texture in a graphic and covers the wait with a loading look. Each bind numbers
 * its load on a component kept on the graphic's object, awaits the texture, then puts the
 * graphic's own look back if no later load has begun. That shared component is what lets
 * overlapping loads on one graphic end in any order.
 */
#include "game/app/extensions/texture_extensions.h"

#include "engine/render/image.h"
#include "engine/render/material.h"
#include "game/app/extensions/loading_material.h"
#include "game/app/texture_cache.h"

namespace Game {
namespace {

/// Remembers a graphic's own look while its picture loads.
class PictureBinding : public Component {
  COMPONENT(PictureBinding, Component);

 public:
  /// Returns the number of this load.
  int Begin(PictureGraphic& graphic, bool isTransparent) {
    // Only the first of several overlapping loads saves the look; a second would otherwise save
    // the loading material as the graphic's own.
    if (!std::exchange(_isLoading, true)) {
      _ownMaterial = graphic.GetMaterial();
      _ownAlpha = graphic.Alpha();
    }
    graphic.SetMaterial(GetLoadingMaterial());
    // Once one load has hidden the graphic, it stays marked until the latest load ends, even if
    // that one is not transparent.
    _isHidden |= isTransparent;
    if (isTransparent) graphic.SetAlpha(0);
    return ++_latest;
  }

  /// False when a later load has taken over.
  bool End(PictureGraphic& graphic, int number) {
    // With loads 1 and 2 under way, the end of 1 changes nothing and the end of 2 restores the
    // look.
    if (number != _latest) return false;
    _isLoading = false;
    graphic.SetMaterial(_ownMaterial);
    if (std::exchange(_isHidden, false)) graphic.SetAlpha(_ownAlpha);
    return true;
  }

 private:
  Ref<Material> _ownMaterial;
  float _ownAlpha = 1;
  int _latest = 0;
  bool _isLoading = false;
  bool _isHidden = false;
};
// Listed so that a copy made during a load also finds its way back.
REGISTER(PictureBinding, _ownMaterial, _ownAlpha, _isLoading, _isHidden);

}  // namespace

Task<> BindAsync(Task<Ref<Texture>> load, Ref<PictureGraphic> graphic, CancellationToken token,
                 bool isTransparentLoading) {
  const auto binding = graphic->GetGameObject()->GetOrAddComponent<PictureBinding>();
  const int number = binding->Begin(*graphic, isTransparentLoading);
  const auto loaded = co_await load.Settled();
  // This comes before the result is read, so a failed load also gets its own look back.
  const bool isLatest = binding->End(*graphic, number);
  const auto texture = loaded.Result();
  if (!isLatest || token.IsCancellationRequested() || graphic->IsDestroyed()) co_return;

  if (const auto raw = graphic.As<RawImage>()) {
    raw->SetTexture(texture);
  } else {
    // A null texture clears the sprite instead of being wrapped in one.
    graphic.Cast<Image>()->SetSprite(texture ? New<Sprite>(texture) : nullptr);
  }
}

Task<> BindAsync(std::string path, Ref<PictureGraphic> graphic, CancellationToken token, bool isTransparentLoading) {
  return BindAsync(TextureCache::Instance().GetOrLoadAsync(std::move(path)), std::move(graphic), std::move(token),
                   isTransparentLoading);
}

Task<Ref<Texture>> KeepPictureAsync(Task<Ref<Texture>> load) {
  const Task<Ref<Texture>> loaded = co_await load.Settled();
  co_return loaded.Failure() ? nullptr : loaded.Result();
}

}  // namespace Game
