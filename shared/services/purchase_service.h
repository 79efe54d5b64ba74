#pragma once

#include "engine/rpc/service.h"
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

/// The diamond shop.
struct IPurchaseService : Service<IPurchaseService> {
  OPERATION(GetListAsync, Ref<PurchaseItems>());
  OPERATION(SendDateOfBirthAsync, Ref<ChargeResponse>(DateTime dateOfBirth));
};

}  // namespace Shared
