#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class CardDetailPopupView;
class CardTitleView;
class GachaDrawBonusStockCheckListView;
class RarityStarIcon;

/// One pick-up card at length: its name and stars over its illustration, parameters and skills.
class GachaPickupCardView : public ListItemViewBase<Ref<Card>> {
  COMPONENT(GachaPickupCardView, ListItemViewBase);

 public:
  void UpdateData(const Ref<Card>& model) override;

 private:
  void RenderName(const Ref<Card>& card);

  Ref<CardTitleView> _nameView;
  Ref<RarityStarIcon> _rarityStars;
  Ref<CardDetailPopupView> _detailView;
  Subscription _disposable;
};

class GachaPickupCardListView : public VerticalGridListManager<GachaPickupCardView, Ref<Card>> {
  COMPONENT(GachaPickupCardListView, VerticalGridListManager);

 public:
  void Initialize(Array<Ref<Card>> models);
};

/// The pick-up cards of a gacha, each with its details.
class GachaPickupCardPopup : public ZVNPopupContentBase {
  COMPONENT(GachaPickupCardPopup, ZVNPopupContentBase);

 public:
  /// Every card is shown fully raised, in its limit-broken illustration.
  Task<> ShowAsync(Array<Ref<CardMaster>> cardMasters);

 private:
  Ref<GachaPickupCardListView> _listView;
};

/// What each draw option of a gacha gives besides its cards.
class GachaDrawBonusStockCheckPopup : public ZVNPopupContentBase {
  COMPONENT(GachaDrawBonusStockCheckPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<GachaMaster> gachaMaster);

 private:
  Ref<ScrollRect> _scrollRect;
  Ref<GachaDrawBonusStockCheckListView> _listBase;
};

}  // namespace Game
