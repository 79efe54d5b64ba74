#pragma once

#include "engine/async/task.h"
#include "engine/core/errors.h"
#include "engine/core/map.h"
#include "game/prelude.h"
#include "shared/services/purchase_service.h"

namespace Game {

ENUM(InitializationFailureReason, int, PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2);
ENUM(PurchaseFailureReason, int, PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2,
     SignatureInvalid = 3, UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7);

/// A product as the store knows it, with the receipt of its latest paid transaction.
struct StoreProduct : RefCounted {
  std::string Id;
  std::string Title;
  int LocalizedPrice = 0;
  std::string IsoCurrencyCode = "JPY";
  std::string TransactionId;  // Empty until paid.
};

class IAPInitializationFailureException : public Error {
 public:
  explicit IAPInitializationFailureException(InitializationFailureReason reason)
      : Error(std::string(ToString(reason))), Reason(reason) {}
  InitializationFailureReason Reason;
};

class IAPPurchaseFailureException : public Error {
 public:
  IAPPurchaseFailureException(Ref<StoreProduct> product, PurchaseFailureReason reason)
      : Error(Format("ProductId: {0} Reason: {1}", product->Id, ToString(reason))), Product(product), Reason(reason) {}
  Ref<StoreProduct> Product;
  PurchaseFailureReason Reason;
};

class DeferredPurchaseSelectedException : public Error {
 public:
  explicit DeferredPurchaseSelectedException(Ref<StoreProduct> product)
      : Error("The buyer chose to pay later."), Product(product) {}
  Ref<StoreProduct> Product;
};

/// Adapts the store to the shop: initialisation, one purchase at a time, deferred payments, and the purchases that
/// are paid and not yet confirmed. The store here is a stand-in of ours (`IStoreService` on the dev server), shaped
/// like a real one: its purchase sheet is confirmed or cancelled, and it keeps every paid transaction until the game
/// confirms it, across kills.
class StoreListener : public RefCounted {
 public:
  /// Longer than this, and initialisation counts as failed.
  static constexpr float InitializationLimitSeconds = 15;
  /// Longer than this on the sheet's payment, and the purchase counts as failed.
  static constexpr float PaymentLimitSeconds = 15;
  static constexpr float RestoreLimitSeconds = 5;

  /// The products by id, with the titles that the store shows on its purchase sheet.
  Task<> InitializeAsync(Map<std::string, std::string> products);
  Task<> InitializeTask() const { return _initializeCompletionSource.GetTask(); }
  Array<Ref<StoreProduct>> PendingProducts() const { return _pending.Values(); }
  Ref<StoreProduct> GetProduct(const std::string& productId) const;

  Task<Ref<StoreProduct>> PurchaseAsync(std::string productId);
  void CancelPurchase();
  Task<> ConfirmPendingPurchase(Ref<StoreProduct> product);
  /// Asks the store again for what is paid and unconfirmed, such as a deferred payment that has since gone through.
  Task<> RestoreAsync();
  /// Keeps a paid product whose grant failed, so that a restore or the next purchase grants it.
  void KeepPending(const Ref<StoreProduct>& product) { _pending.Set(product->Id, product); }
  /// Drops a pending product that the server cannot grant and the store does not hold.
  void Forget(const Ref<StoreProduct>& product) { _pending.Remove(product->Id); }

  // The store's callbacks.
  void OnInitialized(Map<std::string, Ref<StoreProduct>> products, Array<Ref<StoreTransaction>> unfinished);
  void OnInitializeFailed(InitializationFailureReason reason);
  void ProcessPurchase(const Ref<StoreProduct>& product);
  void OnPurchaseFailed(const Ref<StoreProduct>& product, PurchaseFailureReason reason);
  void OnDeferred(const Ref<StoreProduct>& product);

 private:
  Task<> RunStoreAsync(Map<std::string, std::string> products);
  Task<> ShowPurchaseSheetAsync(Ref<StoreProduct> product);
  void Remember(const Array<Ref<StoreTransaction>>& unfinished);

  Map<std::string, Ref<StoreProduct>> _products;
  Map<std::string, Ref<StoreProduct>> _pending;
  Ref<StoreProduct> _purchasingProduct;
  TaskCompletionSource<> _initializeCompletionSource;
  std::optional<TaskCompletionSource<Ref<StoreProduct>>> _purchaseCompletionSource;
  bool _isInitialized = false;
};

}  // namespace Game
