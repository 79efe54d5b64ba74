#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class MusicDetailFavoriteButton;
class MusicJacketAndTrendView;
class MusicPurchaseBonusButton;
struct MusicMaster;
struct StockMaster;

/// What a song's detail offers besides looking.
struct MusicDetailOffers {
  /// Allows buying. Runs after a purchase, and after a gift to `BuyTargetUserId`.
  std::function<void()> OnBuy;
  /// Whose shop it is; the player's own when left out.
  std::optional<int64_t> BuyTargetUserId;
  /// With `OnBuy`, allows giving. Runs after a gift to anybody else.
  std::function<void()> OnGift;
  /// Takes the place of buying and giving, and shows only along with `OnGift`.
  std::string ExtraCaption;
  std::function<void()> ExtraAction;
};

/// A song with its credits and levels, from which it can be made a favourite, bought or given.
class MusicDetailPopup : public ZVNPopupContentBase {
  COMPONENT(MusicDetailPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<MusicMaster> music, MusicDetailOffers offers = {});
  Observable<> OnUpdateFavorite() const;

 private:
  void Render();
  Task<> AddShopButtonsAsync();
  Task<> AddExtraButtonAsync();
  Task<Observable<>> CreateButtonAsync(std::string caption, Ref<StockMaster> stock);

  Ref<StockMaster> PurchaseStock() const;
  Task<> BuyAsync(Ref<StockMaster> stock);
  Task<> OfferPresentBoxAsync();
  /// A friend, or a player found by id, to give the song to.
  Task<> ChooseGiftReceiverAsync();
  Task<> ConfirmGiftAsync(int64_t userId);

  Ref<MusicJacketAndTrendView> _jacket;
  Ref<LoopText> _musicName, _unitName;
  Ref<Text> _authors;
  Ref<MusicDetailFavoriteButton> _favoriteButton;
  Ref<MusicPurchaseBonusButton> _purchaseBonusButton;
  /// From Easy to Expert.
  Array<Ref<Text>> _levels;

  Ref<MusicMaster> _music;
  MusicDetailOffers _offers;
};

}  // namespace Game
