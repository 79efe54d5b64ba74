/*
 * Carries a picture between three states: its place on the screen, fitted whole, and filling the
 * screen. Expand copies the small image's texture to the other images and starts the first step,
 * and the buttons drive the later ones. A separate moving image flies between the two places while
 * the real ones are out of sight, so neither has to leave its layout. The state changes once the
 * flight has landed, and that is when observers hear of it.
 */
#include "game/cards/detail/card_illust_expand_view.h"

#include "engine/render/texture.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/sound/sound_player.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(CardIllustExpandView, _fitImage, _fitter, _expandedImage, _scroll, _movingImage, _background,
         _backgroundColors, _expandButton, _shrinkButton, _closeButton);

namespace {

constexpr float Seconds = 0.5f;

Vector3 WorldCenter(const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void CardIllustExpandView::Awake() {
  AddSE(_expandButton->OnClick()).Subscribe(this, [this] { return AnimateAsync(); });
  AddSE(_shrinkButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { return AnimateAsync(); });
  AddSE(_closeButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { return AnimateAsync(State::Small); });
}

// Must come before Expand, which reads the texture from this image. The image is also where the
// flight back ends.
void CardIllustExpandView::SetSmallImage(const Ref<RawImage>& image) { _smallImage = image; }

void CardIllustExpandView::Expand(const Ref<Card>& card) {
  const Ref<Texture> texture = _smallImage->GetTexture();
  if (!texture) return;
  _card = card;
  for (const auto& image : {_fitImage, _expandedImage, _movingImage}) image->SetTexture(texture);
  _fitter->SetAspect(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
  // The new aspect changes the fitted rectangle, and the flight reads that rectangle straight
  // away, so the layout has to settle first.
  Layout::Flush();
  AnimateAsync().Forget();
}

void CardIllustExpandView::PlaceExpandedImage() {
  const Vector2 screen = GetRectTransform()->Size();
  // Takes the smallest size that covers the screen at the picture's aspect. For a screen of 1000
  // by 800 and an aspect of 2, the height is max(800, 500) = 800 and the width 1600, so 600 hangs
  // over sideways and the centring shift below is -300.
  const float height = std::max(screen.y, screen.x / _fitter->Aspect());
  const Vector2 size{height * _fitter->Aspect(), height};
  _scroll->SetActive(true);
  _expandedImage->GetRectTransform()->SetSize(size);
  Layout::Flush();

  // The content hangs by its top left corner, so the shift toward the head is taken from the centred position.
  RectTransform& content = *_scroll->Content();
  const Vector2 overhang = size - screen;
  content.SetAnchoredPosition({});
  if (_card) _card->AdjustCardIllustFullScreenPosition(content, overhang);
  content.SetAnchoredPosition(content.AnchoredPosition() + Vector2{-overhang.x, overhang.y} * 0.5f);
}

Task<> CardIllustExpandView::AnimateAsync() {
  const State current = _state.Value();
  return AnimateAsync(current == State::Small ? State::Fit : current == State::Fit ? State::Expand : State::Small);
}

Task<> CardIllustExpandView::AnimateAsync(State next) {
  // Held until the coroutine ends, the early return included, so no tap can start a second flight
  // during this one.
  const auto block = InputBlockController::BlockWhileHeld();
  const State current = _state.Value();
  if (next == current) co_return;
  // Comes before the target's rectangle is read below, as the flight would otherwise aim at an
  // outdated place.
  if (next == State::Expand) PlaceExpandedImage();

  const auto from = ImageOf(current);
  const auto to = ImageOf(next);
  const auto moving = _movingImage->GetRectTransform();
  const auto scaledSize = [this](const RectTransform& rect) {
    // Converts a size into this view's scale: a width of 400 drawn at half the view's scale
    // becomes 200. The x scale serves both axes, so scaling is taken to be uniform.
    return rect.Size() * (rect.LossyScale().x / GetTransform()->LossyScale().x);
  };
  moving->SetPosition(WorldCenter(*from->GetRectTransform()));
  moving->SetSize(scaledSize(*from->GetRectTransform()));
  moving->SetActive(true);
  from->SetEnabled(false);
  _scroll->SetActive(next == State::Expand);
  for (const auto& button : {_expandButton, _shrinkButton, _closeButton}) button->SetActive(false);

  const Color backdrop = _backgroundColors[static_cast<int>(next)];
  _background->SetActive(true);
  Tween::Tint(_background, backdrop, Seconds);
  Tween::Move(moving, WorldCenter(*to->GetRectTransform()), Seconds).SetEase(Ease::InOutBack);
  // This tween alone is awaited; the tint and the move run beside it for the same time.
  co_await Tween::SizeDelta(moving, scaledSize(*to->GetRectTransform()), Seconds).SetEase(Ease::InOutBack);

  moving->SetActive(false);
  to->SetEnabled(true);
  _background->SetActive(backdrop.a > 0);
  _expandButton->SetActive(next == State::Fit);
  _shrinkButton->SetActive(next == State::Expand);
  _closeButton->SetActive(next != State::Small);
  _state.SetValue(next);
}

Ref<RawImage> CardIllustExpandView::ImageOf(State state) const {
  return state == State::Small ? _smallImage : state == State::Fit ? _fitImage : _expandedImage;
}

}  // namespace Game
