/*
 * Runs the music shop as a scene, for the player's own shop or another player's. InitializeAsync
 * has to finish first, since it fetches the owner's songs and wishes and builds the model that the
 * handlers use. After that, each handler follows the same path: act on a click from the list,
 * change the model, then have the list redraw from it.
 */
#include "game/shop/music/music_shop_presenter.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/shop/music/music_shop_views.h"
#include "game/ui/music/music_detail_popup.h"
#include "game/ui/popup/message.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/music_service.h"

namespace Game {

REGISTER(MusicShopPresenter, _listView);

namespace {

Task<> OpenOwnShopAsync() { return SceneManager::LoadSceneAsync<MusicShopPresenter>(Player::Profile().Id()); }

const Route route =
    Route::ToScene<MusicShopPresenter>(Routes::MusicShop.Target, [](Route::Parameters) { return OpenOwnShopAsync(); });
const Route codeRoute(Routes::MusicShop, &OpenOwnShopAsync);
// From a profile and from a club's booth.
const Route playersRoute(Routes::PlayersMusicShop,
                         [](int64_t userId) { return SceneManager::LoadSceneAsync<MusicShopPresenter>(userId); });

}  // namespace

Task<> MusicShopPresenter::InitializeAsync(int64_t userId) {
  _userId = userId;
  SetTitle(GameText::Shop, GameText::MusicShop);
  const auto owned = co_await ApiClient::Create<IMusicService>().GetMusicOwnedInfoAsync(userId);
  // Comparing the ids decides once whether this shop is for buying or for giving.
  _model = New<MusicShopModel>(*owned, userId == Player::Profile().Id());
  _listView->Initialize(_model);
  _listView->OnPreview().Subscribe(this, [this](const Ref<MusicMaster>& music) { return PreviewAsync(music); });
  _listView->OnPreviewStop().Subscribe(this, [this] { StopPreview(); });
  _listView->OnToggleWishlist().Subscribe(this,
                                          [this](const Ref<MusicMaster>& music) { return ToggleWishlistAsync(music); });
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const Ref<MusicMaster>& music) {
    return OpenMusicAsync(music);
  });
}

Task<> MusicShopPresenter::CloseAsync() {
  // A preview may still be playing, so the background music is started again before leaving.
  SoundPlayer::PlayBGM();
  co_await Base::CloseAsync();
}

Task<> MusicShopPresenter::PreviewAsync(Ref<MusicMaster> music) {
  co_await music->PlayPreviewAsync(_previewCanceller.Token());
  // Set once PlayPreviewAsync has ended; the redraw then swaps the buttons of both the old song
  // and the new.
  _model->PreviewId = music->Id;
  _listView->UpdateViews();
}

void MusicShopPresenter::StopPreview() {
  SoundPlayer::PlayBGM();
  // Here -1 stands for no song, so the redraw gives the cells their preview buttons back.
  _model->PreviewId = -1;
  _listView->UpdateViews();
}

Task<> MusicShopPresenter::ToggleWishlistAsync(Ref<MusicMaster> music) {
  // The direction is fixed before the call and the model changes after it succeeds, so a refused
  // wish leaves the cells as they were.
  const bool add = !_model->Wishlists.Contains(music->Id);
  const auto call = co_await ApiClient::Create<IMusicService>().SetMusicWishlistAsync.Handling(
      ApiStatusCode::LimitExceed)(music->Id, add);
  if (call.IsRefused()) co_return co_await ShowMessageAsync(GameText::WishlistLimitReached);
  if (add) {
    _model->Wishlists.Add(music->Id);
  } else {
    _model->Wishlists.Remove(music->Id);
  }
  // Redraws the cells without filtering again, so a song taken off the wish list keeps its place
  // for now.
  _listView->UpdateViews();
}

Task<> MusicShopPresenter::OpenMusicAsync(Ref<MusicMaster> music) {
  if (!music->IsValidTerm()) co_return co_await ShowMessageAsync(GameText::PlayTermEnded);
  PreviewAsync(music).Forget();
  // Read before the popup opens, so that the list can be refilled at the same position after a
  // purchase or a gift, even if the filter for songs not owned now drops this one.
  const float position = _listView->GetContentPosition();
  MusicDetailOffers offers;
  offers.OnBuy = [this, music, position] {
    _model->MusicIds.Add(music->Id);
    _listView->UpdateView(position);
  };
  offers.BuyTargetUserId = _userId;
  offers.OnGift = [this, position] { _listView->UpdateView(position); };
  co_await ShowPopupAsync<MusicDetailPopup>(music, offers);
}

}  // namespace Game
