#pragma once

#include "game/ui/list/selectable_list.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/enums/music_enums.h"

namespace Shared {
struct MusicOwnedResponse;
}

namespace Game {

class LoopText;
class MusicPurchaseBonusButton;
class Tab;
struct MusicMaster;
struct MusicShopSaveData;

/// What the list shows of the shop's owner: the songs owned and wished for, kept in step with what the player does
/// here, and the player's own filters and seen songs.
class MusicShopModel : public RefCounted {
 public:
  MusicShopModel(const MusicOwnedResponse& data, bool isMe);

  Array<int> MusicIds;
  Array<int> Wishlists;
  const bool IsMe;
  /// The song whose preview plays: 0 before any, -1 after a stop.
  int PreviewId = 0;

  bool NotOwnedOnly() const;
  void SetNotOwnedOnly(bool isOn);
  bool WishlistOnly() const;
  void SetWishlistOnly(bool isOn);
  /// In the player's own shop, the songs count as seen.
  void SetChecked(const Array<Ref<MusicMaster>>& musics);

 private:
  Ref<MusicShopSaveData> _saveData;
};

/// One song: its jacket and title, whether the owner has it, its price, its preview and the wish for it.
class MusicShopListCell : public SelectableListItemViewBase<Ref<MusicMaster>, Ref<MusicShopModel>> {
  COMPONENT(MusicShopListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<MusicMaster>& music) override;
  Observable<> OnPreview() const;
  Observable<> OnPreviewStop() const;
  Observable<> OnToggleWishlist() const;

 private:
  Ref<RawImage> _jacket;
  Ref<LoopText> _title;
  Ref<GameObject> _owned;
  Ref<Button> _wishlist;
  /// Off the wish list, then on it.
  Array<Ref<GameObject>> _wishlistSprites;
  Ref<Button> _previewButton;
  Ref<Button> _previewStopButton;
  Ref<RawImage> _stockImage;
  Ref<Text> _stockPrice;
  Ref<MusicPurchaseBonusButton> _purchaseBonusButton;
};

/// The medals that the player holds for the category, split into those that can be given and those that cannot.
class MusicShopStockCell : public Component {
  COMPONENT(MusicShopStockCell, Component);

 public:
  void Initialize();
  void UpdateCell(MusicCategory category);

 private:
  Ref<RawImage> _stockImage;
  Ref<Text> _stockName;
  Ref<Text> _stockAmount;
  Ref<Button> _stockDetailButton;
  Ref<GameObject> _stockDetailPanel;
  Ref<Text> _stockAmountGiftOK;
  Ref<Text> _stockAmountGiftNG;
  MusicCategory _currentCategory = MusicCategory::None;
};

/// The songs of one category at a time, under the owner's filters.
class MusicShopListView
    : public SelectableVerticalGridListManager<MusicShopListCell, Ref<MusicMaster>, Ref<MusicShopModel>> {
  COMPONENT(MusicShopListView, SelectableVerticalGridListManager);

 public:
  void Initialize(Ref<MusicShopModel> model);
  void UpdateView(float scrollPosition);
  Observable<Ref<MusicMaster>> OnPreview() const { return _previewSubject; }
  Observable<Ref<MusicMaster>> OnPreviewStop() const { return _previewStopSubject; }
  Observable<Ref<MusicMaster>> OnToggleWishlist() const { return _toggleWishlistSubject; }

  /// The songs that the category and the filters let through, in the table's order.
  static Array<Ref<MusicMaster>> ShownSongs(MusicCategory category, const MusicShopModel& model,
                                            const Array<int>& wishList);

 private:
  void InitializeView(const Ref<MusicShopListCell>& view) override;

  Ref<Tab> _tab;
  Ref<MusicShopStockCell> _stockCell;
  Ref<Toggle> _notOwnedOnly;
  Ref<Toggle> _wishlistOnly;

  Ref<MusicShopModel> _model;
  Subject<Ref<MusicMaster>> _previewSubject;
  Subject<Ref<MusicMaster>> _previewStopSubject;
  Subject<Ref<MusicMaster>> _toggleWishlistSubject;
  Array<MusicCategory> _categories;
  MusicCategory _currentCategory = MusicCategory::None;
  /// The wish list as it was when its filter was switched on.
  Array<int> _wishList;
};

}  // namespace Game
