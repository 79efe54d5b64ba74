/*
 * Picks a random card for the current display term, brings the logo in, and later shrinks it aside
 * while the card's illustration fades in. ShowAsync has to come before ShowCardAsync, because it
 * picks the card that the latter draws. HideAsync sets a flag that the entrance and the card
 * loading check after waiting.
 */
#include "game/title/title_view.h"

#include "engine/render/texture.h"
#include "game/app/api_client.h"
#include "game/masters/cards/card_display_masters.h"
#include "shared/objects/card.h"

namespace Game {
namespace {

constexpr float CardFadeSeconds = 0.3f;
constexpr float LogoMoveSeconds = 0.6f;
constexpr float LogoScaleOverCard = 0.43f;

}  // namespace

REGISTER(TitleView, _defaultAnimation, _startAnimation, _cardImage, _cardLayer, _cardLogo, _cardLogoContainer,
         _cardLogoReading);

Ref<TitleDisplayMaster> TitleView::CurrentDisplay() {
  try {
    return TitleDisplayMaster::FirstOrDefault([](const auto& row) { return row->IsValidTerm(); });
  } catch (const Error&) {
    return nullptr;
  }
}

void TitleView::DecideCard() {
  try {
    if (const auto display = CurrentDisplay()) _card = CardDisplayMaster::GetRandom(display->CardDisplayGroupId);
  } catch (const Error&) {
    // A download that broke off leaves some tables missing; the login mends that.
  }
}

Task<> TitleView::ShowAsync() {
  DecideCard();
  co_await EnterAsync(_defaultAnimation);
  co_await EnterAsync(_startAnimation);
}

Task<> TitleView::EnterAsync(Ref<Animation> animation) {
  // Checked again after the wait, since HideAsync may run during "In"; "Loop" would then replace
  // "Out".
  if (!_isHiding) co_await animation->PlayAsync("In");
  if (!_isHiding) animation->Play("Loop");
}

Task<> TitleView::ShowCardAsync() {
  if (!_card) co_return;
  co_await ApiClient::EnsureRevisionAsync();
  const auto illustration = co_await _illust.LoadAsync(_card);
  // Both waits above can outlast the view, and without an illustration the logo stays where it is.
  if (_isHiding || IsDestroyed() || !illustration) co_return;

  _card->FitCardIllustFullScreen(*_cardImage->GetRectTransform(), *illustration);
  _cardImage->SetTexture(illustration);

  // Keeping the world placement avoids a jump; the move to local zero then glides the logo into
  // its new container.
  _cardLogo->SetParent(_cardLogoContainer, /*keepWorldPlacement=*/true);
  Tween::Scale(_cardLogo, LogoScaleOverCard, LogoMoveSeconds).SetEase(Ease::InOutBack);
  Tween::LocalMove(_cardLogo, {}, LogoMoveSeconds).SetEase(Ease::InOutBack);
  Tween::Fade(_cardLayer, 1, CardFadeSeconds).SetEase(Ease::Linear);
  co_await Tween::Fade(_cardLogoReading, 0, LogoMoveSeconds / 2).ToTask();
  _cardLogoReading->SetActive(false);
}

Task<> TitleView::HideAsync() {
  _isHiding = true;
  _startAnimation->Play("Out");
  // A fade-in still running would pull against the fade to 0 on the same layer.
  Tween::KillAll(_cardLayer);
  return WhenAll(_defaultAnimation->PlayAsync("Out"), Tween::Fade(_cardLayer, 0, CardFadeSeconds).ToTask());
}

}  // namespace Game
