#pragma once

#include "engine/rpc/service.h"
#include "shared/objects/inventory.h"
#include "engine/serialization/record.h"
#include "shared/enums/common_enums.h"
#include "shared/enums/item_enums.h"
#include "shared/objects/reward.h"

namespace Shared {

/// A product of the diamond shop.
struct PurchaseItemBase : RefCounted {
  int Id = 0;
  NullableString ProductId;  // In the platform's store.
  NullableString Name;
  int Price = 0;  // Yen.
  RECORD(PurchaseItemBase, Id, ProductId, Name, Price);

  /// The store's own wording of the price, once it has reported one.
  NullableString LocalizedPriceWithCurrencyCode;

  std::string PriceWithCurrencyCode() const;
  std::string ImagePath() const;
};

/// A product that can be bought again, up to its limit.
struct ConsumablePurchaseItem : PurchaseItemBase {
  NullableString Description;
  DateTime EndAt;
  bool IsCampaign = false;
  int PurchaseCount = 0;
  int LimitCount = 0;  // Per period; 0 for no limit.
  NullableString SpecialCategory;
  Array<Ref<Reward>> Rewards;
  DateSelectCategory ResetType{};
  int ResetValue = 0;
  PurchaseType Type{};
  std::optional<DateTime> ExpireAt;
  DERIVED_RECORD(ConsumablePurchaseItem, PurchaseItemBase, Description, EndAt, IsCampaign, PurchaseCount, LimitCount,
                 SpecialCategory, Rewards, ResetType, ResetValue, Type, ExpireAt);
};

/// What the monthly spending limit is decided on.
struct ChargeResponse : RefCounted {
  int Age = 0;
  int ChargeThisMonth = 0;  // Yen.
  RECORD(ChargeResponse, Age, ChargeThisMonth);
};

/// The diamond shop's catalogue.
struct PurchaseItems : RefCounted {
  Array<Ref<ConsumablePurchaseItem>> Consumables;
  Ref<ChargeResponse> Charge;
  RECORD(PurchaseItems, Consumables, Gap, Charge);
};

/// What the server granted for one paid store transaction.
struct ConsumablePurchaseResponse : RefCounted {
  Ref<ChargeResponse> Charge;
  Map<int, int> PurchaseCounts;  // By product detail id: the purchases in the current period.
  Map<int, DateTime> ExpiresAt;  // By product detail id: the end of a bought daily box.
  Ref<Shared::Inventory> Inventory;  // Totals after the grant.
  RECORD(ConsumablePurchaseResponse, Charge, PurchaseCounts, ExpiresAt, Inventory);
};

/// The diamond shop.
struct IPurchaseService : Service<IPurchaseService> {
  OPERATION(GetListAsync, Ref<PurchaseItems>());
  OPERATION(SendDateOfBirthAsync, Ref<ChargeResponse>(DateTime dateOfBirth));
  /// Grants what a store transaction paid for. A transaction is granted once; asked again, the server refuses with
  /// `LimitExceed` and the store may forget it.
  MARKED_OPERATION(UseRequestToken, PurchaseConsumableAsync,
                   Ref<ConsumablePurchaseResponse>(NullableString productId, NullableString transactionId));
};

/// How the store stand-in settles a purchase sheet that the player confirmed. A paid transaction whose grant the shop
/// refuses for good is refunded, and the game then finishes it as it does a granted one.
ENUM(StoreTransactionState, int, Paid = 0, Deferred = 1, Declined = 2, Failed = 3, Refunded = 4);

/// One transaction of the store stand-in.
struct StoreTransaction : RefCounted {
  NullableString TransactionId;
  NullableString ProductId;
  StoreTransactionState State{};
  RECORD(StoreTransaction, TransactionId, ProductId, State);
};

/// The back end of the store stand-in: it takes the payment, and keeps what is paid until the game confirms it. No
/// real store is ever reached.
struct IStoreService : Service<IStoreService> {
  /// The products that the store sells, by product id, with their prices in yen.
  OPERATION(GetProductsAsync, Map<NullableString, int>());
  MARKED_OPERATION(UseRequestToken, PayAsync, Ref<StoreTransaction>(NullableString productId));
  /// What is paid and not yet confirmed, deferred payments that have since gone through among them.
  OPERATION(GetUnfinishedAsync, Array<Ref<StoreTransaction>>());
  OPERATION(FinishAsync, void(NullableString transactionId));
};

}  // namespace Shared
