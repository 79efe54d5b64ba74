/*
 * Draws a number by giving each image one tenth of a digit strip, cut on the first call and kept
 * for later ones.
 */
#include "game/ui/widgets/number_texture_view.h"

#include "engine/animation/animation.h"
#include "engine/render/image.h"

namespace Game {
namespace {

Array<Ref<Sprite>> CutDigits(const Sprite& strip) {
  const Rect area = strip.Area;
  const float width = area.width / 10;
  Array<Ref<Sprite>> digits;
  for (int digit = 0; digit < 10; ++digit) {
    digits.Add(
        New<Sprite>(strip.Texture, Rect{area.x + width * static_cast<float>(digit), area.y, width, area.height}));
  }
  return digits;
}

}  // namespace

REGISTER(NumberTextureView, _images, _digits, _emptySprite, _container, _shiftWidth);
REGISTER(NumberAnimationView, _animation);

void NumberTextureView::SetValue(int number) {
  if (!_sprites.Any()) _sprites = CutDigits(*_digits);
  int shown = 0;
  // Digits are peeled off from the ones up. With four images and no empty sprite, 105 gives 5, 0,
  // 1 and a disabled image. The first image always gets a digit, so 0 still reads "0".
  for (const auto& image : _images) {
    const auto sprite = shown == 0 || number > 0 ? _sprites[number % 10] : _emptySprite;
    image->SetSprite(sprite);
    image->SetEnabled(static_cast<bool>(sprite));
    if (sprite) ++shown;
    number /= 10;
  }
  if (_shiftWidth == 0) return;
  // An empty sprite counts as shown too, so with one set the shift no longer follows the number's
  // length.
  _container->SetAnchoredPosition({_shiftWidth * static_cast<float>(shown - 1), _container->AnchoredPosition().y});
}

void NumberAnimationView::Play() { _animation->Restart(); }

}  // namespace Game
