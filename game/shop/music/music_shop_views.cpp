/*
 * Draws a music shop: the songs of one category, the medals held for it and the filters over them.
 * The list and its cells share one model, so a change to it shows at the next redraw. UpdateView
 * is the full path, which picks the songs, fills the list, marks them as seen and updates the
 * medals. Clicks in a cell go out through the list's subjects with the song that the cell holds.
 */
#include "game/shop/music/music_shop_views.h"

#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/player_wallet.h"
#include "game/app/save_data/music_shop_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/music/music_buttons.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/helpers/enum_helper.h"
#include "shared/services/music_service.h"

namespace Game {

REGISTER(MusicShopListCell, _jacket, _title, _owned, _wishlist, _wishlistSprites, _previewButton, _previewStopButton,
         _stockImage, _stockPrice, _purchaseBonusButton);
REGISTER(MusicShopStockCell, _stockImage, _stockName, _stockAmount, _stockDetailButton, _stockDetailPanel,
         _stockAmountGiftOK, _stockAmountGiftNG);
REGISTER(MusicShopListView, _tab, _stockCell, _notOwnedOnly, _wishlistOnly);

// Songs and wishes are the shop owner's, from the response; the filters come from the player's
// save data and so carry over from one shop to another.
MusicShopModel::MusicShopModel(const MusicOwnedResponse& data, bool isMe)
    : MusicIds(data.MusicIds), Wishlists(data.Wishlists), IsMe(isMe), _saveData(MusicShopSaveData::Load()) {}

bool MusicShopModel::NotOwnedOnly() const { return _saveData->NotOwnedOnly; }

void MusicShopModel::SetNotOwnedOnly(bool isOn) {
  _saveData->NotOwnedOnly = isOn;
  _saveData->SaveOrLater();
}

bool MusicShopModel::WishlistOnly() const { return _saveData->WishlistOnly; }

void MusicShopModel::SetWishlistOnly(bool isOn) {
  _saveData->WishlistOnly = isOn;
  _saveData->SaveOrLater();
}

void MusicShopModel::SetChecked(const Array<Ref<MusicMaster>>& musics) {
  // Looking into another player's shop leaves the player's own seen songs as they are.
  if (!IsMe) return;
  for (const auto& music : musics) _saveData->CheckedIds.Add(music->Id);
  _saveData->SaveOrLater();
}

Observable<> MusicShopListCell::OnPreview() const { return AddSE(_previewButton->OnClick()); }
Observable<> MusicShopListCell::OnPreviewStop() const { return AddSE(_previewStopButton->OnClick()); }
Observable<> MusicShopListCell::OnToggleWishlist() const { return AddSE(_wishlist->OnClick()); }

void MusicShopListCell::UpdateData(const Ref<MusicMaster>& music) {
  const auto& model = *Context();
  BindAsync(music->GetTextureAsync(), _jacket).Forget();
  _title->SetText(music->Name);
  const bool isOwned = model.MusicIds.Contains(music->Id);
  _owned->SetActive(isOwned);

  const bool isWished = model.Wishlists.Contains(music->Id);
  _wishlist->SetActive(MusicRules::CanPresent(music->Category));
  // The bool compares as 0 or 1, so the first sprite shows for a song not wished for and the
  // second for one that is.
  for (int index = 0; index < _wishlistSprites.Count(); ++index) _wishlistSprites[index]->SetActive(index == isWished);
  _wishlist->SetInteractable(model.IsMe);
  // In another player's shop a song that player has cannot be given again.
  _button->SetInteractable(model.IsMe || !isOwned);
  _purchaseBonusButton->SetData(music);

  const bool isPlaying = model.PreviewId == music->Id;
  _previewStopButton->SetActive(isPlaying);
  _previewButton->SetActive(!isPlaying);
  if (isPlaying) {
    _title->Play();
  } else {
    _title->Stop();
  }

  // A category without a purchase stock has no price to show. The return below skips whatever
  // follows it, so steps that every song needs belong above.
  const auto price = StockMaster::GetOrDefault(MusicRules::GetPurchaseStockId(music->Category));
  _stockImage->SetActive(price != nullptr);
  _stockPrice->SetActive(price != nullptr);
  if (!price) return;
  BindAsync(price->GetFramelessIconAsync(), _stockImage).Forget();
  SetInt(_stockPrice, price->ConsumeAmount);
}

// Call it once: a second subscription would toggle the panel back on the same tap.
void MusicShopStockCell::Initialize() {
  _stockDetailPanel->SetActive(false);
  AddSE(_stockDetailButton->OnClick()).Subscribe(this, [this] {
    _stockDetailPanel->SetActive(!_stockDetailPanel->IsActiveSelf());
  });
}

void MusicShopStockCell::UpdateCell(MusicCategory category) {
  const int purchaseId = MusicRules::GetPurchaseStockId(category);
  const int giftId = MusicRules::GetPresentStockId(category);
  const auto shown = StockMaster::GetOrDefault(MusicRules::CanPresent(category) ? giftId : purchaseId);
  // An id of 0 counts as no medals, without asking the wallet.
  const auto count = [](int id) { return id == 0 ? 0 : Player::Wallet().GetStockNum(id); };
  if (shown) {
    BindAsync(shown->GetFramelessIconAsync(), _stockImage).Forget();
    _stockName->SetText(shown->Name);
  }
  _stockDetailButton->SetActive(MusicRules::CanPresent(category));
  // With 3 medals that can be given and 5 that cannot, this shows 8 and the two amounts below show
  // 3 and 5.
  SetInt(_stockAmount, count(giftId) + count(purchaseId));
  SetInt(_stockAmountGiftOK, count(giftId));
  SetInt(_stockAmountGiftNG, count(purchaseId));
  // Folds the panel on a change of category; a refill of the same one, as after a purchase, leaves
  // it open. The comparison has to come before the category is remembered.
  if (category != _currentCategory) _stockDetailPanel->SetActive(false);
  _currentCategory = category;
}

void MusicShopListView::Initialize(Ref<MusicShopModel> model) {
  SelectableVerticalGridListManager::Initialize(model);
  _model = model;
  _stockCell->Initialize();
  _notOwnedOnly->SetIsOnWithoutNotify(model->NotOwnedOnly());
  _wishlistOnly->SetIsOnWithoutNotify(model->WishlistOnly());
  if (model->WishlistOnly()) _wishList = model->Wishlists;

  const bool isMe = model->IsMe;
  // The player's own shop offers what can be bought, another's what can be given. The tabs are
  // made from this same array, so a tab's index finds its category.
  _categories = EnumHelper::GetValues<MusicCategory>().Where([isMe](MusicCategory category) {
    return isMe ? MusicRules::CanPurchase(category) : MusicRules::CanPresent(category);
  });
  const auto toggles = _tab->Create(
      _categories.Select([](MusicCategory category) { return Tab::Caption(EnumHelper::GetName(category)); }));
  OnSelectChanged(toggles).Subscribe(this, [this](int index) {
    _currentCategory = _categories[index];
    UpdateView(0);
  });

  AddSE(_notOwnedOnly->OnChange()).Subscribe(this, [this](bool isOn) {
    _model->SetNotOwnedOnly(isOn);
    UpdateView(0);
  });
  AddSE(_wishlistOnly->OnChange()).Subscribe(this, [this](bool isOn) {
    _model->SetWishlistOnly(isOn);
    // A snapshot: with the filter on, a song that loses its wish stays listed until the snapshot
    // is taken again.
    if (isOn) _wishList = _model->Wishlists;
    UpdateView(0);
  });
}

// The wish filter goes by the list passed in, not by the model's, which may have changed since.
// With songs 1 and 2 owned and the filter for songs not owned switched on, 2 drops out, while 3
// stays if it passes the other tests.
Array<Ref<MusicMaster>> MusicShopListView::ShownSongs(MusicCategory category, const MusicShopModel& model,
                                                      const Array<int>& wishList) {
  return MusicMaster::Where([&](const Ref<MusicMaster>& music) {
    return MusicRules::CanShow(*music) && music->Category == category &&
           !(model.NotOwnedOnly() && model.MusicIds.Contains(music->Id)) &&
           !(model.WishlistOnly() && !wishList.Contains(music->Id)) && !music->IsLesson() &&
           !MusicRules::HasUnlockInfo(*music);
  });
}

void MusicShopListView::UpdateView(float scrollPosition) {
  const auto songs = ShownSongs(_currentCategory, *_model, _wishList);
  SetList(songs, scrollPosition);
  // Listed songs count as seen, whether or not the player scrolls to them.
  _model->SetChecked(songs);
  _stockCell->UpdateCell(_currentCategory);
}

// The song is looked up at the click, not here, because a cell can be given another one later
// through UpdateData. The raw pointer keeps the subscription from holding a reference to the cell.
void MusicShopListView::InitializeView(const Ref<MusicShopListCell>& view) {
  const auto* cell = view.Get();
  view->OnPreview().Subscribe(this, [this, cell] { _previewSubject.OnNext(DataOf(*cell)); });
  view->OnPreviewStop().Subscribe(this, [this, cell] { _previewStopSubject.OnNext(DataOf(*cell)); });
  view->OnToggleWishlist().Subscribe(this, [this, cell] { _toggleWishlistSubject.OnNext(DataOf(*cell)); });
}

}  // namespace Game
