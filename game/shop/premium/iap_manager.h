#pragma once

#include "engine/reactive/subject.h"
#include "game/shop/premium/store_listener.h"
#include "shared/objects/inventory.h"

namespace Game {

/// Runs one store purchase behind the wait popup, and turns the store's failures into popups.
class IAPManagerBase : public RefCounted {
 public:
  explicit IAPManagerBase(Ref<StoreListener> storeListener) : _storeListener(std::move(storeListener)) {}

  static constexpr float CancelButtonDelaySeconds = 10;

 protected:
  Task<Ref<StoreProduct>> PurchaseInternalAsync(std::string productId);

  Ref<StoreListener> _storeListener;
};

/// Buys the catalogue's consumable products and has the server grant them.
class ConsumablePurchaser : public IAPManagerBase {
 public:
  /// From this many days before a daily box ends it may be bought again, and home warns of its end.
  static constexpr int DailyBoxFirstAlertLeftDay = 5;

  ConsumablePurchaser(Ref<StoreListener> storeListener, Array<Ref<ConsumablePurchaseItem>> items)
      : IAPManagerBase(std::move(storeListener)), Items(std::move(items)) {}

  Array<Ref<ConsumablePurchaseItem>> Items;

  /// Buys and grants one product; when purchases were left pending, grants those instead.
  Task<> PurchaseAsync(std::string productId);
  /// Grants what the store still holds as paid. True when there was any.
  Task<bool> ConsumePendingProductsAsync();
  /// Asks the store for paid transactions that it has not reported yet, then grants all that is pending.
  Task<bool> RestoreAsync();

  /// One event per granted purchase: the inventory that the server answered, in totals.
  static Observable<Ref<Inventory>> OnPurchasedPack();

 private:
  Task<> GrantAsync(Ref<StoreProduct> product);
};

/// The shop's catalogue, the player's charge data and the purchaser; fetched afresh each time the shop opens.
class IAPManager : public RefCounted {
 public:
  static Task<Ref<IAPManager>> GetInstanceAsync(bool forceUpdate, bool waitListenerInit);

  Ref<ConsumablePurchaser> Consumable;
  /// Absent until a date of birth is registered.
  Ref<ChargeResponse> ChargeData;

  bool IsSetDateOfBirth() const { return ChargeData != nullptr; }
  void SetChargeInfo(Ref<ChargeResponse> charge) { ChargeData = std::move(charge); }
  int ChargeLimit() const;
  std::string ChargeLimitInfo() const;
  /// Reaching the limit exactly is allowed.
  bool CanCharge(int charge) const;

  /// Forgets the current manager, as when the player signs out.
  static void Reset() { _instance = nullptr; }

 private:
  static Task<> InitializeStoreAsync(Ref<StoreListener> listener, Array<Ref<ConsumablePurchaseItem>> items);

  static inline Ref<IAPManager> _instance;
};

}  // namespace Game
