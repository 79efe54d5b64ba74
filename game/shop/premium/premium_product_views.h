/*
 * Declares the cell for one consumable product, the grid that lists such cells, and a separate
 * view for a daily box. The grid adds no members: its template arguments tie the cell to the item
 * type, so a change of item type has to reach the cell's base, UpdateData and the grid together.
 * The daily box takes its item and its expiry through two setters and hands purchases out as an
 * observable.
 */
#pragma once

#include "pumice/auto_cancellation_token_source.h"
#include "game/ui/list/selectable_list.h"
#include "shared/services/purchase_service.h"

namespace Game {

class StockIcon;

/// One consumable product: its price, name or picture, sale end and what is left of its limit.
class ConsumableItemListCell : public SelectableListItemViewBase<Ref<ConsumablePurchaseItem>> {
  COMPONENT(ConsumableItemListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<ConsumablePurchaseItem>& data) override;

 private:
  void Start() override;

  Ref<Text> _price;
  Ref<Text> _endAt;
  Ref<Text> _remainingNum;
  // Optional references, unlike the three texts above, so code that uses them has to allow for a
  // layout without them.
  OptionalRef<Text> _name;
  OptionalRef<Text> _description;
  OptionalRef<GameObject> _campaignLabel;
  OptionalRef<StockIcon> _icon;
  OptionalRef<RawImage> _image;
  OptionalRef<Button> _detailButton;
  OptionalRef<Button> _rewardConfirmButton;

  Ref<ConsumablePurchaseItem> _item;
};

class ConsumableItemListView
    : public SelectableVerticalGridListManager<ConsumableItemListCell, Ref<ConsumablePurchaseItem>> {
  COMPONENT(ConsumableItemListView, SelectableVerticalGridListManager);
};

/// A daily box: not bought, bought with its continuation window still ahead, or buyable again.
class DailyBoxItemView : public Component {
  COMPONENT(DailyBoxItemView, Component);

 public:
  void SetData(const Ref<ConsumablePurchaseItem>& item);
  // An empty optional is a legal argument, while TestWindow takes a plain DateTime, so that case
  // has to be settled before the window is tested.
  void SetExpireAt(std::optional<DateTime> nullableExpireAt);
  Observable<> OnPurchase() const;

 private:
  void TestWindow(DateTime expiry);
  Task<> CountDownAsync(DateTime start, CancellationToken token);

  Ref<RawImage> _image;
  Ref<Text> _price;
  Ref<Text> _purchaseButtonText;
  Ref<Text> _expireAtOfPurchaseButtonText;
  Ref<Text> _expireAtOfPurchasedObjText;
  Ref<Text> _nextPurchasableTimeText;
  Ref<GameObject> _purchasedObject;
  Ref<Button> _attentionButton;
  Ref<Button> _detailButton;
  Ref<Button> _purchaseButton;

  AutoCancellationTokenSource _timerCanceller;
};

}  // namespace Game
