/*
 * Loads and cross-fades the layers behind the gacha top as the model's card, mode and gacha
 * change. SetCharacterImageAsync leads: it cancels the run before it, starts the backdrops
 * alongside, fades out the old figure and picture, and then brings in one of the two. A token is
 * passed down through the loads and fades and checked after the waits, so an outdated run stops
 * before it touches what the newer one shows.
 */
#include "game/gacha/top/gacha_top_background.h"

#include "engine/animation/tween.h"
#include "engine/core/format.h"
#include "engine/render/canvas_group.h"
#include "engine/render/texture.h"
#include "game/app/extensions/loading_material.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/gacha/top/gacha_top_model.h"
#include "game/scaffold/character/live2d_character.h"
#include "game/ui/widgets/hold_button.h"

namespace Game {

REGISTER(GachaTopBackground, _specificBehindImage, _pickupBehindImage, _pickupCharacterCard, _live2d, _loadingImage);

std::string GachaTopBackground::SpecificImageUrl(int gachaId) {
  // The id is padded to five digits, so gacha 42 reads "00042.jpg".
  return Format("ondemand/gacha/top/specific/{0:00000}.jpg", gachaId);
}

std::string GachaTopBackground::Live2dBackgroundUrl(int cardId) {
  // The id is padded to nine digits, so card 12345 reads "card_background_000012345_1.jpg".
  return Format("ondemand/gacha/top/live2d_bg/card_background_{0:D9}_1.jpg", cardId);
}

void GachaTopBackground::Start() {
  _loadingImage->SetMaterial(GetLoadingMaterial());
  // The figure's picture, and the button on it, show only once a member stands there.
  _live2dHoldButton = _live2d->GetComponentInChildren<HoldButton>(true);
}

// The fade works on a CanvasGroup, which is added to the layer if it has none.
Task<> GachaTopBackground::FadeAsync(Ref<Component> target, float alpha, float fadeTime, CancellationToken token) {
  // The whole layer, not only its picture's colour. One that is already there has nothing to wait for.
  if (target->GetGameObject()->GetOrAddComponent<CanvasGroup>()->Alpha() == alpha) co_return;
  co_await Tween::Fade(target->GetGameObject(), alpha, fadeTime).CompleteOn(token);
}

Task<> GachaTopBackground::SetCharacterImageAsync(Ref<GachaTopModel> model, float fadeTime) {
  // The old source is cancelled before it is replaced, because the earlier run still holds that
  // source's token.
  _loadingCanceller.Cancel();
  _loadingCanceller = {};
  const CancellationToken token = _loadingCanceller.Token();
  const auto card = model->ShowCard.Value();
  if (card) {
    SetBehindImageAsync(model, token).Forget();
    _loadingImage->SetActive(true);
  }
  // Both forms of the old card leave before the new one comes, whichever was showing. Without a
  // new card the work ends here.
  co_await WhenAll(_live2d->RemoveAsync(fadeTime, token), FadeAsync(_pickupCharacterCard, 0, fadeTime, token));
  if (!card || token.IsCancellationRequested()) co_return;

  if (model->IsLive2DMode.Value()) {
    co_await _live2d->ShowAsync(card->Master(), fadeTime, token);
    if (token.IsCancellationRequested()) co_return;
    _talk = _live2dHoldButton->OnClick().Subscribe([this] { _live2d->Talk(Live2DUIChatCategory::MenuCommon); });
  } else if (!model->HasSpecificBG()) {
    // A gacha with its own picture shows no card illustration over it, so it goes straight on to
    // hiding the loading image.
    if (co_await ShowCardBgAsync(card, model, token)) co_await FadeAsync(_pickupCharacterCard, 1, fadeTime, token);
  }
  // A cancelled run leaves the loading image alone, since the run that replaced it may be using
  // it.
  if (!token.IsCancellationRequested()) _loadingImage->SetActive(false);
}

// True only when the new texture has been set, so the caller does not fade in a layer that still
// holds the old picture.
Task<bool> GachaTopBackground::ShowCardBgAsync(Ref<Card> card, Ref<GachaTopModel> model, CancellationToken token) {
  _illust.SetPlaying(false);
  // A moving illustration plays only once it is sure to be shown.
  const auto texture = co_await _illust.LoadAsync(card, /*isPaused=*/true);
  if (token.IsCancellationRequested()) co_return false;
  if (_illust.IsMoving()) {
    // The model may have moved on during the load. Only the card's id is compared, so another
    // illustration of the same card still counts as shown.
    const auto shown = model->ShowCard.Value();
    if (!shown || shown->Id != card->Id) {
      _illust.Release();
      co_return false;
    }
    _illust.SetPlaying(true);
  }
  if (!texture) co_return false;
  _pickupCharacterCard->SetTexture(texture);
  card->FitCardIllustFullScreen(*_pickupCharacterCard->GetRectTransform(), *texture);
  co_return true;
}

// The textures are bound before the fades start, so a layer does not come in with its former
// picture.
Task<> GachaTopBackground::SetBehindImageAsync(Ref<GachaTopModel> model, CancellationToken token) {
  const auto gacha = model->SelectedGachaMaster.Value();
  if (!gacha) co_return;
  const bool hasSpecific = model->HasSpecificBG();
  if (hasSpecific) co_await BindTextureAsync(_specificBehindImage, SpecificImageUrl(gacha->Id), token);
  const auto card = model->ShowCard.Value();
  // Behind the card's picture it shows only in costume and while one card gives way to the next.
  const bool hasCardBackdrop = model->HasPickupCard() && card && (_isScreenShown || model->IsLive2DMode.Value());
  if (hasCardBackdrop) co_await BindTextureAsync(_pickupBehindImage, Live2dBackgroundUrl(card->Id), token);
  if (token.IsCancellationRequested()) co_return;
  FadeAsync(_specificBehindImage, hasSpecific ? 1 : 0, FadeTime, token).Forget();
  // Once the screen is in, a gacha with its own picture and a pick-up card shows that picture
  // alone, or both layers in costume. Without a picture of its own, it shows the card's backdrop
  // in either mode.
  const bool showsCardBackdrop = (!hasSpecific && model->HasPickupCard()) || model->IsLive2DMode.Value();
  FadeAsync(_pickupBehindImage, hasCardBackdrop && showsCardBackdrop ? 1 : 0, FadeTime, token).Forget();
}

Task<> GachaTopBackground::ShowCoveredBackdropAsync(Ref<GachaTopModel> model) {
  // The flag is set on the first call, and later calls return at once.
  if (std::exchange(_isScreenShown, true)) co_return;
  co_await SetBehindImageAsync(model);
}

Task<> GachaTopBackground::BindTextureAsync(Ref<RawImage> image, std::string path, CancellationToken token) {
  if (!image || path.empty() || token.IsCancellationRequested()) co_return;
  co_await BindAsync(path, image, token);
}

}  // namespace Game
