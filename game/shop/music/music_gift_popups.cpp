/*
 * Takes a gift of a song from question to result, and announces a purchase. The confirm popup
 * gives back the chosen stamp, and a Yes starts the sending. The sending popup covers the service
 * call, whose result is told in another popup before the caller's callback runs. Throughout, a
 * stamp id of 0 stands for a gift without a stamp, while an empty optional stands for a No.
 */
#include "game/shop/music/music_gift_popups.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/stamps/stamp_select_module.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_elements.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/extensions/string_extensions.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/music_service.h"

namespace Game {

namespace {

/// The sending popup stays at least this long.
constexpr float SendingSeconds = 1.5f;

/// Sends the song behind the sending popup, then says whether it has arrived; `onDone` runs after either.
Task<> SendGiftAsync(Ref<MusicMaster> music, Ref<UserProfile> receiver, int stampId, std::function<void()> onDone) {
  const auto request = New<MusicPresentRequest>();
  request->TargetUserId = receiver->Id;
  request->MusicId = music->Id;
  request->StampId = stampId;

  const auto sending = co_await PopupCreator::CreateAsync<MusicShopSendGiftPopup>();
  // Both outcomes below dispose of this before opening their own popup. The hiding itself is not
  // awaited.
  Disposable hiding([sending] { sending->HideAsync().Forget(); });
  co_await sending->ShowAsync(Player::Data()->Profile, receiver);
  // Started ahead of the call so that the two overlap: a call of 0.4 seconds leaves 1.1 to wait,
  // and one of 2 seconds adds nothing. A refusal does not wait for it.
  const auto shortestStay = Delay(SendingSeconds);
  const auto call = co_await ApiClient::Create<IMusicService>().PresentMusicAsync.Handling(
      ApiStatusCode::LimitExceed, ApiStatusCode::PresentAlreadyExists)(request);

  const std::string nickname = UnableRichText(receiver->Nickname);
  if (call.IsRefused()) {
    hiding.Dispose();
    co_await Popup(GameText::SendGiftError)
        .ShowOkPopupAsync(GameText::GiftPurchaseCanceledDueToAlreadyOwned.Format(nickname, music->Name));
  } else {
    // The stocks are updated before the wait and the callback, so a view that the callback redraws
    // shows the counts after the gift.
    Player::UpdateStocks(*call);
    co_await shortestStay;
    hiding.Dispose();
    co_await Popup(GameText::SendGiftComplete).ShowOkPopupAsync(GameText::GiftSentTo.Format(nickname));
  }
  // An empty callback is allowed, and calling one would throw.
  if (onDone) onDone();
}

/// Asks for a stamp, then sends the song behind the sending popup.
Task<> ConfirmAndSendGiftAsync(Ref<MusicMaster> music, Ref<UserProfile> receiver, std::function<void()> onDone) {
  const auto stampId = co_await ShowPopupAsync<MusicShopGiftConfirmPopup>(
      music, StockMaster::Get(MusicRules::GetPresentStockId(music->Category)), receiver);
  // This tests whether there is an answer, not its value: a Yes without a stamp gives 0 and still
  // sends. The sending runs on by itself, so this flow ends without waiting for it.
  if (stampId) SendGiftAsync(music, receiver, *stampId, onDone).Forget();
}

// Nothing here calls these by name; constructing them at static initialization ties each route to
// its handler.
const Route giftRoute(Routes::SendMusicGift, &ConfirmAndSendGiftAsync);
const Route boughtRoute(Routes::MusicBought,
                        [](Ref<MusicMaster> music) { return ShowPopupAsync<MusicShopBoughtPopup>(music); });

}  // namespace

REGISTER(MusicShopGiftConfirmPopup, _confirmText1, _confirmText2, _musicNameText, _musicJacket, _stampImage,
         _stampDefaultImage, _profileView, _consumeElement);
REGISTER(MusicShopSendGiftPopup, _senderProfileView, _receiverProfileView);
REGISTER(MusicShopBoughtPopup, _musicJacket, _musicTitleText);

// A Yes gives the id of the stamp, such as 12, or 0 when none was picked. The jacket and the stamp
// picker are awaited first, so the popup opens complete.
Task<std::optional<int>> MusicShopGiftConfirmPopup::ShowAsync(Ref<MusicMaster> music, Ref<StockMaster> stock,
                                                              Ref<UserProfile> profile) {
  SetTitle(GameText::GiftPurchaseConfirm);
  _confirmText1->SetText(GameText::ConsumeItemsToPresentMusicConfirm1.Format(stock->Name));
  _musicNameText->SetText(music->Name);
  _confirmText2->SetText(GameText::ConsumeItemsToPresentMusicConfirm2.Format(UnableRichText(profile->Nickname)));
  co_await BindAsync(music->GetTextureAsync(), _musicJacket);
  _profileView->SetData(profile, CardIcon::Settings::NoDetail);
  _profileView->OnLoadUserProfileClick().Subscribe(this, [this] { return HideAsync(); });
  _consumeElement->Render(stock, stock->ConsumeAmount);
  co_await OfferStampsAsync();

  const auto no = co_await AddCloseButtonAsync(GameText::No);
  const auto yes = co_await AddCloseButtonAsync(GameText::Yes, true);
  // The wait is set up before the popup shows, so a quick tap is not missed. The index follows the
  // argument order: 0 for No, 1 for Yes.
  const auto answer = WhenAny(no->OnClick().FirstAsync(), yes->OnClick().FirstAsync());
  co_await Base::ShowAsync();
  _musicNameText->Play();
  const bool isYes = co_await answer == 1;
  // Copied before the closing is awaited, so a stamp picked while the popup closes changes
  // nothing, and no member is read afterwards.
  const int stampId = _stampId;
  co_await WaitHideAsync();
  if (!isYes) co_return std::nullopt;
  co_return stampId;
}

Task<> MusicShopGiftConfirmPopup::OfferStampsAsync() {
  const auto picker = co_await StampSelectModule::LoadAsync(true);
  picker->Initialize(true, Ref(this));
  picker->OnSelected().Subscribe(this, [this](const Ref<StampMaster>& stamp) { Attach(stamp); });
  Disposable([picker] {
    // This runs as the popup goes, and its flow with it: the unloading must belong to no flow, or it would end at its
    // first wait and leave the picker on screen.
    const OutsideAnyFlow alone;
    if (IsAlive(picker)) SceneManager::UnloadModuleAsync(picker).Forget();
  }).AddTo(Ref(this));
}

// Each pick replaces the one before, and nothing here goes back to having no stamp. The picture
// may arrive later, as its loading is not awaited.
void MusicShopGiftConfirmPopup::Attach(const Ref<StampMaster>& stamp) {
  _stampId = stamp->Id;
  SoundPlayer::PlayStamp(stamp);
  _stampDefaultImage->SetActive(false);
  _stampImage->SetActive(true);
  BindAsync(stamp->GetTextureAsync(), _stampImage).Forget();
}

// Ends once the popup is up and does not wait for it to close, since the sender makes its call
// while it shows.
Task<> MusicShopSendGiftPopup::ShowAsync(Ref<UserProfile> senderProfile, Ref<UserProfile> receiverProfile) {
  SetTitle(GameText::SendingGift);
  _senderProfileView->SetData(senderProfile, CardIcon::Settings::NoDetail);
  _receiverProfileView->SetData(receiverProfile, CardIcon::Settings::NoDetail);
  co_await Base::ShowAsync();
}

Task<> MusicShopBoughtPopup::ShowAsync(Ref<MusicMaster> music) {
  SetTitle(GameText::PurchaseComplete);
  co_await BindAsync(music->GetTextureAsync(), _musicJacket);
  _musicTitleText->SetText(music->Name);
  co_await AddCloseButtonAsync(GameText::Close);
  co_await Base::ShowAsync();
}

}  // namespace Game
