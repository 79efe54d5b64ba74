/*
 * Shows a song's details and adds the ways to buy or give it that the caller's offers allow.
 * `ShowAsync` stores the song and the offers first, because rendering and the later button
 * handlers read them from the fields. A purchase goes through a confirmation and a server call,
 * then updates the inventory before the caller hears of it. A gift needs a receiver, whose profile
 * is loaded before the popup closes and the sending screen takes over.
 */
#include "game/ui/music/music_detail_popup.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/friends.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/music/music_buttons.h"
#include "game/ui/music/music_jacket_and_trend_view.h"
#include "game/ui/popup/consume_stock_popup.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_elements.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/extensions/string_extensions.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/friend_service.h"
#include "shared/services/music_service.h"

namespace Game {

REGISTER(MusicDetailPopup, _jacket, _musicName, _unitName, _authors, _favoriteButton, _purchaseBonusButton, _levels);

Task<> MusicDetailPopup::ShowAsync(Ref<MusicMaster> music, MusicDetailOffers offers) {
  _music = music;
  _offers = std::move(offers);
  SetTitle(GameText::MusicDetail);
  Render();

  co_await AddCloseButtonAsync();
  // The shop branch is not reached when there is an extra action, so without `OnGift` such a popup
  // has just its close button.
  if (_offers.ExtraAction) {
    if (_offers.OnGift) co_await AddExtraButtonAsync();
  } else if (_offers.OnBuy && !music->IsLesson() && !music->IsHidden) {
    co_await AddShopButtonsAsync();
  }
  // Opens last, when the buttons and their icons are in place.
  co_await Base::ShowAsync();
}

Observable<> MusicDetailPopup::OnUpdateFavorite() const { return _favoriteButton->OnUpdate(); }

void MusicDetailPopup::Render() {
  _jacket->SetDataChangeDifficulty(_music->Id);
  _musicName->SetText(_music->Name);
  _musicName->Play();
  _unitName->SetText(_music->UnitName());
  _unitName->Play();
  _authors->SetText(_music->GetAuthors("\n"));
  _favoriteButton->SetData(_music->Id);
  // The difficulty counts up along with the labels, so their order in the layout must follow the
  // enum from Easy. A chart that does not exist shows "-".
  for (int difficulty = ToInt(ChartDifficulty::Easy); const auto& level : _levels) {
    const auto chart = ChartMaster::Get(_music->Id, ChartDifficulty(difficulty++));
    level->SetText(chart ? chart->LevelText() : "-");
  }
}

Task<> MusicDetailPopup::AddShopButtonsAsync() {
  const int64_t myId = Player::Profile().Id();
  // Without a target the shop is the player's own. In somebody else's shop the purchase button is
  // left out and giving remains.
  const int64_t targetId = _offers.BuyTargetUserId.value_or(myId);
  // A song can be playable without having been bought, so this asks the inventory.
  if (targetId == myId && MusicRules::CanPurchase(_music->Category) && !Player::Songs().Musics().Contains(_music->Id)) {
    const auto stock = PurchaseStock();
    const auto clicks = co_await CreateButtonAsync(GameText::Purchase, stock);
    // Keeps the stock that the button shows, so the confirmation asks for the same one even if the
    // wallet has changed since.
    clicks.Subscribe(this, [this, stock] { return BuyAsync(stock); });
  }
  if (_offers.OnGift && MusicRules::CanPresent(_music->Category)) {
    const auto clicks = co_await CreateButtonAsync(GameText::SendGift,
                                                   StockMaster::Get(MusicRules::GetPresentStockId(_music->Category)));
    // In another player's shop the receiver is already known, so the step of choosing one is
    // skipped.
    if (targetId == myId) {
      clicks.Subscribe(this, [this] { return ChooseGiftReceiverAsync(); });
    } else {
      clicks.Subscribe(this, [this, targetId] { return ConfirmGiftAsync(targetId); });
    }
  }
  // Stands outside both conditions, so the bonuses of a song the player already owns can still be
  // looked up.
  _purchaseBonusButton->SetData(_music);
}

Task<> MusicDetailPopup::AddExtraButtonAsync() {
  const auto button = co_await AddCloseButtonAsync(_offers.ExtraCaption, true);
  button->OnClick().Subscribe(this, [this] { _offers.ExtraAction(); });
}

Task<Observable<>> MusicDetailPopup::CreateButtonAsync(std::string caption, Ref<StockMaster> stock) {
  const auto button = co_await AddBuyButtonAsync();
  button->SetText(caption);
  button->SetStockCount(stock->ConsumeAmount);
  // Too little stock leaves the button visible but dead: with 2 held and a price of 3 it cannot be
  // pressed.
  button->GetButton()->SetInteractable(stock->GetStockNumOnConsume() >= stock->ConsumeAmount);
  co_await BindAsync(stock->GetFramelessIconAsync(), button->StockImage());
  co_return AddSE(button->OnClick());
}

Ref<StockMaster> MusicDetailPopup::PurchaseStock() const {
  const int ownId = MusicRules::GetPurchaseStockId(_music->Category);
  // The purchase stock is used while at least one is held. At 0, a category that can be given
  // switches to the gift stock, which buys as well; any other category stays with its purchase
  // stock.
  const bool usesPresentStock = MusicRules::CanPresent(_music->Category) && Player::Wallet().GetStockNum(ownId) < 1;
  return StockMaster::Get(usesPresentStock ? MusicRules::GetPresentStockId(_music->Category) : ownId);
}

Task<> MusicDetailPopup::BuyAsync(Ref<StockMaster> stock) {
  // True when the gift stock could also have paid but the purchase stock was picked. The popup
  // then adds a line saying that this one is spent first.
  const bool isSpentFirst =
      MusicRules::CanPresent(_music->Category) && stock->Id != MusicRules::GetPresentStockId(_music->Category);
  const ConsumeStockPopupModel model{
      .Title = GameText::PurchaseConfirm,
      .Text = GameText::ConsumItemsToPurchaseMusicConfirm.Format(stock->Name, _music->Name),
      .AttentionText = isSpentFirst ? GameText::ConsumeSpecifiedItemsFirst.Format(stock->Name) : "",
      .StockMaster = stock,
      .ConsumeNum = stock->ConsumeAmount};
  const auto confirmation = co_await PopupCreator::CreateAsync<ConsumeStockPopup>();
  if (!(co_await confirmation->ShowAsync(model, GameText::No, GameText::Yes)).IsDecided) co_return;

  const auto call = co_await ApiClient::Create<IMusicService>().PurchaseMusicAsync.Handling(
      ApiStatusCode::PresentAlreadyExists)(_music->Id);
  // The song is already waiting as a present, so nothing was bought. This must return before the
  // result is read below.
  if (call.IsRefused()) co_return co_await OfferPresentBoxAsync();

  // Comes first so that the screen opened next and `OnBuy` find the song in the inventory.
  Player::UpdateInventory(*call);
  // Not awaited, so `OnBuy` and the closing of this popup do not wait for that screen.
  Routes::MusicBought.OpenAsync(_music).Forget();
  _offers.OnBuy();
  co_await HideAsync();
}

Task<> MusicDetailPopup::OfferPresentBoxAsync() {
  const std::string message = GameText::MusicPurchaseCanceledDueToBeingPresented.Format(_music->Name);
  // Declining keeps the detail open; accepting goes home and closes it.
  if (!co_await Popup(GameText::PurchaseError).ShowOkCancelPopupAsync(message, GameText::Close, GameText::Receive))
    co_return;
  Routes::Home.OpenAsync().Forget();
  HideAsync().Forget();
}

Task<> MusicDetailPopup::ChooseGiftReceiverAsync() {
  // The selection screen holds these callbacks and may outlast the popup. After that `Lock` gives
  // null, and they do nothing.
  const Weak<MusicDetailPopup> self = this;
  return Routes::GiftReceiverSelect.OpenAsync(
      _music,
      [self](int64_t userId) {
        const auto detail = self.Lock();
        return detail ? detail->ConfirmGiftAsync(userId) : Task<>{};
      },
      [self] {
        if (const auto detail = self.Lock()) detail->HideAsync().Forget();
      });
}

Task<> MusicDetailPopup::ConfirmGiftAsync(int64_t userId) {
  Ref<UserProfile> receiver;
  {
    // Blocks input just while the profile loads; the scope ends before the popup is hidden.
    const auto block = InputBlockController::BlockWhileHeld();
    receiver = (co_await ApiClient::Create<IFriendService>().GetUserDetailProfileAsync(userId))->Profile;
  }
  // Copied out while the popup is still there. The flow below captures these locals and not
  // `this`.
  const auto music = _music;
  // A gift to the shop's owner counts as a sale: with target 42, user 42 runs `OnBuy` and user 7
  // runs `OnGift`. An empty target equals no id, so it leads to `OnGift`.
  const auto onDone = userId == _offers.BuyTargetUserId ? _offers.OnBuy : _offers.OnGift;
  HideAsync().Forget();
  // The gift outlasts this popup: it is the screen's.
  co_await StartFlowOf(SceneManager::CurrentScene(),
                       [=] { return Routes::SendMusicGift.OpenAsync(music, receiver, onDone); });
}

}  // namespace Game
