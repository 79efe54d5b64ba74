#include "game/shop/premium/store_listener.h"

#include "engine/async/waits.h"
#include "game/app/api_client.h"
#include "game/ui/popup/popup.h"

namespace Game {
namespace {

/// The stand-in's own sheet, where the player confirms or cancels the payment.
Task<bool> ConfirmOnSheetAsync(Ref<StoreProduct> product) {
  return Popup("ヴェルク・ストア")
      .ShowOkCancelPopupAsync(Format("{0}\n\n<size=44>¥{1:#,0}</size>\n\n購入を確定すると、お支払いが行われます。",
                                     product->Title, product->LocalizedPrice),
                              "キャンセル", "購入を確定");
}

}  // namespace

Task<> StoreListener::InitializeAsync(Map<std::string, std::string> products) {
  RunStoreAsync(std::move(products)).Forget();
  // The store always answers, ready or failed; one that keeps silent this long counts as failed.
  [](Ref<StoreListener> self) -> Task<> {
    co_await Delay(InitializationLimitSeconds, Clock::Unscaled);
    self->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
  }(this).Forget();
  return InitializeTask();
}

Task<> StoreListener::RunStoreAsync(Map<std::string, std::string> products) {
  Map<NullableString, int> prices;
  Array<Ref<StoreTransaction>> unfinished;
  try {
    const auto store = ApiClient::Create<IStoreService>();
    prices = co_await store.GetProductsAsync();
    unfinished = co_await store.GetUnfinishedAsync();
  } catch (const Error&) {
    OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    co_return;
  } catch (const OperationCanceled&) {
    // A call dropped on the way to the title, or with the screen that asked, still settles the initialisation at once:
    // the shop's opening, and every scene change queued behind it, waits on it.
    OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    co_return;
  }
  Map<std::string, Ref<StoreProduct>> known;
  for (const auto& [id, title] : products) {
    if (!prices.ContainsKey(id)) continue;
    const auto product = New<StoreProduct>();
    product->Id = id;
    product->Title = title;
    product->LocalizedPrice = prices[id];
    known.Set(id, product);
  }
  if (known.IsEmpty()) co_return OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
  OnInitialized(std::move(known), unfinished);
}

void StoreListener::OnInitialized(Map<std::string, Ref<StoreProduct>> products,
                                  Array<Ref<StoreTransaction>> unfinished) {
  if (_initializeCompletionSource.IsCompleted()) return;
  _products = std::move(products);
  Remember(unfinished);
  _isInitialized = true;
  _initializeCompletionSource.TrySetResult();
}

void StoreListener::OnInitializeFailed(InitializationFailureReason reason) {
  _initializeCompletionSource.TrySetFailure(std::make_exception_ptr(IAPInitializationFailureException(reason)));
}

/// Paid transactions that the store holds become pending products, each with its receipt.
void StoreListener::Remember(const Array<Ref<StoreTransaction>>& unfinished) {
  for (const auto& transaction : unfinished) {
    const auto known = _products.GetValueOrDefault(transaction->ProductId);
    if (!known || transaction->State != StoreTransactionState::Paid) continue;
    const auto product = New<StoreProduct>(*known);
    product->TransactionId = transaction->TransactionId;
    _pending.Set(product->Id, product);
  }
}

Ref<StoreProduct> StoreListener::GetProduct(const std::string& productId) const {
  return _isInitialized ? _products.GetValueOrDefault(productId) : nullptr;
}

Task<Ref<StoreProduct>> StoreListener::PurchaseAsync(std::string productId) {
  if (_purchaseCompletionSource) _purchaseCompletionSource->TrySetCanceled();
  const TaskCompletionSource<Ref<StoreProduct>> purchase;
  _purchaseCompletionSource = purchase;
  co_await InitializeTask();
  // Cancelled while the store was still getting ready: nothing is started.
  if (purchase.IsCompleted()) co_return co_await purchase.GetTask();
  const auto product = GetProduct(productId);
  if (!product) {
    const auto unknown = New<StoreProduct>();
    unknown->Id = productId;
    throw IAPPurchaseFailureException(unknown, PurchaseFailureReason::ProductUnavailable);
  }
  _purchasingProduct = New<StoreProduct>(*product);
  ShowPurchaseSheetAsync(_purchasingProduct).Forget();
  co_return co_await purchase.GetTask();
}

/// What the store does between the start of a purchase and its callbacks.
Task<> StoreListener::ShowPurchaseSheetAsync(Ref<StoreProduct> product) {
  if (!co_await ConfirmOnSheetAsync(product)) co_return OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
  const auto paying = ApiClient::Create<IStoreService>().PayAsync(product->Id);
  Ref<StoreTransaction> transaction;
  try {
    co_await WhenAny(paying, Delay(PaymentLimitSeconds, Clock::Unscaled));
    // A store that keeps silent fails the purchase, so that the shop is not left waiting. Should the payment go through
    // after all, it is no longer the one purchasing, and joins the pending ones for the next purchase or a restore.
    if (!paying.IsCompleted()) OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
    transaction = co_await paying;
  } catch (const Error&) {
    OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
    co_return;
  }
  switch (transaction->State) {
    case StoreTransactionState::Paid:
      product->TransactionId = transaction->TransactionId;
      co_return ProcessPurchase(product);
    case StoreTransactionState::Deferred: co_return OnDeferred(product);
    case StoreTransactionState::Declined: co_return OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
    default: co_return OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
  }
}

void StoreListener::ProcessPurchase(const Ref<StoreProduct>& product) {
  if (product == _purchasingProduct && _purchaseCompletionSource) {
    _purchaseCompletionSource->TrySetResult(product);
    return;
  }
  _pending.Set(product->Id, product);
}

void StoreListener::OnPurchaseFailed(const Ref<StoreProduct>& product, PurchaseFailureReason reason) {
  if (product != _purchasingProduct) return;
  _purchasingProduct = nullptr;
  if (_purchaseCompletionSource) _purchaseCompletionSource->TrySetFailure(std::make_exception_ptr(IAPPurchaseFailureException(product, reason)));
}

void StoreListener::OnDeferred(const Ref<StoreProduct>& product) {
  if (product != _purchasingProduct) return;
  _purchasingProduct = nullptr;
  if (_purchaseCompletionSource) _purchaseCompletionSource->TrySetFailure(std::make_exception_ptr(DeferredPurchaseSelectedException(product)));
}

/// A later payment is then not swallowed as the cancelled one's.
void StoreListener::CancelPurchase() {
  _purchasingProduct = nullptr;
  if (_purchaseCompletionSource) _purchaseCompletionSource->TrySetCanceled();
}

Task<> StoreListener::ConfirmPendingPurchase(Ref<StoreProduct> product) {
  if (product == _purchasingProduct) _purchasingProduct = nullptr;
  _pending.Remove(product->Id);
  co_await ApiClient::Create<IStoreService>().FinishAsync(product->TransactionId);
}

Task<> StoreListener::RestoreAsync() {
  co_await InitializeTask();
  const auto ask = [](Ref<StoreListener> self) -> Task<> {
    self->Remember(co_await ApiClient::Create<IStoreService>().GetUnfinishedAsync());
  };
  co_await WhenAny(ask(this), Delay(RestoreLimitSeconds));
}

}  // namespace Game
