/*
 * Adds the game's title, bottom buttons, back key, closing and portrait scaling to the library's
 * popup. Buttons are added first and the show comes last, because the show looks among them for
 * the one that the back key presses. The helpers build on each other: OK and Cancel are close
 * buttons, and a close button is a bottom button with a caption, a sound and a handler that hides
 * the popup.
 */
#include "game/ui/popup/zvn_popup_content_base.h"

#include "engine/render/canvas.h"
#include "game/app/android_back_key.h"
#include "game/app/display/screen_utility.h"
#include "game/app/modules/zvn_module_base.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/app/links/routes/shop.h"
#include "game/ui/popup/popup_elements.h"
#include "pumice/extensions/list_extensions.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup.h"
#include "pumice/popup/popup_animation.h"
#include "pumice/scene/scene_manager.h"

namespace Game {
namespace {

constexpr Vector2 PortraitMargin{200, 200};

}  // namespace

REGISTER(ZVNPopupContentBase);

void ZVNPopupContentBase::SetTitle(std::string title) {
  Frame()->HeaderArea()->GetComponentInChildren<Text>(true)->SetText(std::move(title));
}

Task<> ZVNPopupContentBase::ShowAsync() {
  // The reference is weak, so a named button that is already gone falls through to the first
  // bottom button. With neither, nothing is registered here.
  if (const auto named = _backKeyButton.Lock()) {
    AndroidBackKey::RegisterClickCallback(named->GetButton());
  } else if (const auto first = Frame()->BottomButtonContainer()->GetComponentInChildren<ButtonElement>()) {
    AndroidBackKey::RegisterClickCallback(first->GetButton());
  }
  return WhenAll(Base::ShowAsync(), FitToPortraitAsync());
}

Task<> ZVNPopupContentBase::FitToPortraitAsync() {
  // The window is measured two frames later, alongside the opening; outside portrait the scaler is
  // left alone.
  co_await DelayFrames(2);
  if (ScreenUtility::GetOrientation() != ScreenOrientation::Portrait) co_return;
  const Vector2 window = Frame()->PopupAnimation()->GetRectTransform()->Size();
  // A window of 800 by 1000 gives a reference of 1000 by 1200, so the scale follows the window's
  // size and leaves room around it.
  Frame()->GetComponent<CanvasScaler>()->SetReferenceResolution(window + PortraitMargin);
}

Task<> ZVNPopupContentBase::WaitHideAsync() { return WaitUntilDestroyed(this); }

Task<Ref<ButtonElement>> ZVNPopupContentBase::AddBottomButtonAsync(bool isPrimary) {
  if (isPrimary) co_return co_await CreateComponentToBottomAreaAsync<PrimaryButtonElement>();
  co_return co_await Base::AddBottomButtonAsync();
}

Task<Ref<ButtonElement>> ZVNPopupContentBase::AddCloseButtonAsync(std::string caption, bool isPrimary) {
  const auto button = co_await AddBottomButtonAsync(isPrimary);
  button->SetText(caption);
  AddSE(button->OnClick(), isPrimary ? OutgameSE::OK : OutgameSE::Cancel).Subscribe(this, [this] {
    return HideAsync();
  });
  co_return button;
}

Task<Ref<ButtonElement>> ZVNPopupContentBase::AddOKButtonAsync(bool isPrimary) {
  return AddCloseButtonAsync("OK", isPrimary);
}

Task<Ref<ButtonElement>> ZVNPopupContentBase::AddCancelButtonAsync(bool isPrimary) {
  return AddCloseButtonAsync(GameText::Cancel, isPrimary);
}

Task<Ref<BuyButtonElement>> ZVNPopupContentBase::AddBuyButtonAsync() {
  return CreateComponentToBottomAreaAsync<BuyButtonElement>();
}

bool ZVNPopupContentBase::CanLeaveScene() {
  const Type* scene = SceneManager::CurrentSceneType();
  // An unknown scene counts as one that may be left; only the mark forbids it.
  return !scene || !scene->FindMark<ProhibitMoveSceneFromPopup>();
}

Task<Ref<ButtonElement>> ZVNPopupContentBase::CreateExchangeButtonAsync(Ref<ExchangeMaster> shop) {
  // This is a close button, so a tap runs two handlers: the one that hides the popup, subscribed
  // first, and the one below.
  const auto button = co_await AddCloseButtonAsync(GameText::ExchangeShop, true);
  // The exchange's own shop, or the list of exchanges without one.
  button->OnClick().Subscribe(this, [shop] {
    return shop ? Routes::ExchangeShopTop.OpenAsync(shop) : Routes::ExchangeShopList.OpenAsync();
  });
  co_return button;
}

void ZVNPopupContentBase::SetOutSideClose(OutgameSE sound) { HideOnOutsideTapAsync(sound).Forget(); }

Task<> ZVNPopupContentBase::HideOnOutsideTapAsync(OutgameSE sound) {
  SetOutSideInteractable(true);
  // Awaited once, so a single tap is answered; the sound plays before the hiding starts.
  co_await OnClickOutSideAsync();
  SoundPlayer::Play(sound);
  co_await HideAsync();
}

void ZVNPopupContentBase::MakeBackgroundTransparent() {
  // Relies on the order of the images in the frame: the first must be the backdrop and the second
  // the window.
  const auto [backdrop, window] = Deconstruct<2>(Frame()->GetComponentsInChildren<Image>(true));
  backdrop->SetMaterial(nullptr);
  backdrop->SetAlpha(0);
  window->SetAlpha(0.5f);
}

void ZVNPopupContentBase::SetActive(bool isActive) { Frame()->SetActive(isActive); }

}  // namespace Game
