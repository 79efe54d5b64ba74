/*
 * Takes a product from the store's payment to the server's grant. PurchaseInternalAsync runs the
 * payment behind a wait popup, and GrantAsync reports it to the server, publishes the new
 * inventory and only then confirms it to the store. Products left pending are granted before
 * anything new is bought. IAPManager ties one catalogue, one store listener and the player's
 * charge data together as a shared instance, which a forced update replaces as a whole.
 */
#include "game/shop/premium/iap_manager.h"

#include <cstdint>
#include <limits>

#include "engine/async/waits.h"
#include "game/app/api_client.h"
#include "game/app/player_updates.h"
#include "game/masters/items/charge_limit_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/simple_popup.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/api_status_code.h"

namespace Game {
namespace {

// One stream for the whole program, created on first use. It does not belong to a purchaser, so
// subscribers keep hearing of grants when a forced update replaces the manager.
Subject<Ref<Inventory>>& PurchasedPacks() {
  static Subject<Ref<Inventory>> packs;
  return packs;
}

constexpr char RefundedPurchaseText[] =
    "購入の上限を超えるため、この購入は反映できませんでした。\n購入は取り消され、お支払いは返金されます。";
constexpr char UnknownPurchaseText[] = "この購入は確認できなかったため、取り消しました。";

// A cancelled purchase and one that is already pending show nothing. Silence here does not mean
// success: PurchaseInternalAsync still throws the exception to its caller.
Task<> ExplainStoreFailureAsync(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::ExistingPurchasePending:
    case PurchaseFailureReason::UserCancelled: co_return;
    case PurchaseFailureReason::DuplicateTransaction:
      co_return co_await Popup(GameText::PurchaseError).ShowOkPopupAsync(GameText::PurchaseFailedDueToDuplicateTransaction);
    default: co_return co_await Popup(GameText::PurchaseError).ShowOkPopupAsync(GameText::PurchaseFailed);
  }
}

}  // namespace

Observable<Ref<Inventory>> ConsumablePurchaser::OnPurchasedPack() { return PurchasedPacks(); }

// Shows the wait popup, asks the store for the product and returns it. A failure is first
// explained, then the popup is hidden, then the same exception is thrown on, so callers can still
// tell the kinds apart.
Task<Ref<StoreProduct>> IAPManagerBase::PurchaseInternalAsync(std::string productId) {
  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  popup->SetTitle(GameText::PurchaseConfirmTitle);
  co_await popup->AddTextAsync(GameText::PurchaseConfirmText);
  const auto cancel = co_await popup->AddCancelButtonAsync();
  cancel->OnClick().Subscribe(popup, [listener = _storeListener] { listener->CancelPurchase(); });
  // Cancelling is offered only after CancelButtonDelaySeconds, here 10, for a store that does not
  // answer. The popup may have closed by then, so the button is checked before it is shown.
  cancel->SetActive(false);
  [](Ref<ButtonElement> button) -> Task<> {
    co_await Delay(CancelButtonDelaySeconds);
    if (!button->IsDestroyed()) button->SetActive(true);
  }(cancel).Forget();
  co_await popup->ShowAsync();

  // The exception is kept because C++ does not allow co_await inside a catch block, and both the
  // explanation and the hiding of the popup have to be awaited.
  std::exception_ptr failure;
  Ref<StoreProduct> product;
  try {
    product = co_await _storeListener->PurchaseAsync(productId);
  } catch (...) {
    failure = std::current_exception();
  }
  // The store's words for its failure, before the wait popup goes.
  std::optional<PurchaseFailureReason> storeFailure;
  bool isDeferred = false;
  if (failure) {
    // Thrown again only to sort it by type. Any other exception sets neither flag, gets no words
    // here, and goes to the caller below.
    try {
      std::rethrow_exception(failure);
    } catch (const IAPPurchaseFailureException& store) {
      storeFailure = store.Reason;
    } catch (const DeferredPurchaseSelectedException&) {
      isDeferred = true;
    } catch (...) {
    }
  }
  if (storeFailure) co_await ExplainStoreFailureAsync(*storeFailure);
  if (isDeferred) co_await ShowMessageAsync(GameText::DeferredPurchaseSelected);
  if (!popup->IsDestroyed()) co_await popup->HideAsync();
  if (failure) std::rethrow_exception(failure);
  co_return product;
}

// When pending products were found, the requested one is not bought, and the call still ends
// normally. The player has to ask for it again.
Task<> ConsumablePurchaser::PurchaseAsync(std::string productId) {
  if (co_await ConsumePendingProductsAsync()) co_return;
  const auto product = co_await PurchaseInternalAsync(productId);
  co_await GrantAsync(product);
}

// True says that there were pending products, not that the server accepted them: a refused grant
// also returns normally. A grant that throws ends the loop, and the products after it are not
// tried in this call.
Task<bool> ConsumablePurchaser::ConsumePendingProductsAsync() {
  // The list of pending products is read only after the store's initialization has ended; if that
  // failed, the failure surfaces at this wait.
  co_await _storeListener->InitializeTask();
  const auto pending = _storeListener->PendingProducts();
  if (pending.IsEmpty()) co_return false;
  co_await ShowMessageAsync(GameText::RestartPendingPurchase);
  for (const auto& product : pending) co_await GrantAsync(product);
  co_return true;
}

Task<bool> ConsumablePurchaser::RestoreAsync() {
  co_await _storeListener->RestoreAsync();
  co_return co_await ConsumePendingProductsAsync();
}

// The order carries the guarantee: keep pending, ask the server, publish the result, confirm to
// the store. An exception from the server call leaves the product pending for the next
// ConsumePendingProductsAsync.
Task<> ConsumablePurchaser::GrantAsync(Ref<StoreProduct> product) {
  Disposable block = InputBlockController::BlockWhileHeld();
  // Until the server has granted it, a paid product stays pending, so that a failed grant is not lost.
  _storeListener->KeepPending(product);
  // Only these two codes come back as a refusal to be handled below; the transaction id goes along
  // with the product id to name the payment.
  const auto granted =
      co_await ApiClient::Create<IPurchaseService>()
          .PurchaseConsumableAsync.Handling(ApiStatusCode::LimitExceed, ApiStatusCode::DataError)(
              product->Id, product->TransactionId);
  // Refused for good: kept pending, it would be tried again before every purchase and fail each time. A purchase beyond
  // a limit has been refunded by the store, and is finished there; one that the server does not know is dropped.
  if (granted.IsRefused()) {
    if (granted.Is(ApiStatusCode::LimitExceed)) {
      co_await _storeListener->ConfirmPendingPurchase(product);
    } else {
      _storeListener->Forget(product);
    }
    // Input is released early, or the player could not press OK on the popup that follows.
    block.Dispose();
    co_return co_await Popup(GameText::PurchaseError)
        .ShowOkPopupAsync(granted.Is(ApiStatusCode::LimitExceed) ? RefundedPurchaseText : UnknownPurchaseText);
  }
  const Ref<ConsumablePurchaseResponse>& answer = *granted;
  PurchasedPacks().OnNext(answer->Inventory);
  // The purchaser holds no manager, so the new charge data goes to the shared instance, where
  // CanCharge reads the raised monthly total before the next purchase.
  Player::UpdateInventory(answer->Inventory);
  (co_await IAPManager::GetInstanceAsync(false, false))->ChargeData = answer->Charge;
  co_await _storeListener->ConfirmPendingPurchase(product);
  // Counts and expiries are written into the shared item objects, which is how open views see
  // them. Ids that are not in this catalogue are skipped.
  for (const auto& [id, count] : answer->PurchaseCounts) {
    if (const auto item = Items.FirstOrDefault([&](const auto& item) { return item->Id == id; })) item->PurchaseCount = count;
  }
  for (const auto& [id, time] : answer->ExpiresAt) {
    if (const auto item = Items.FirstOrDefault([&](const auto& item) { return item->Id == id; })) item->ExpireAt = time;
  }
}

// Returns the current instance unless there is none or an update is forced. The new manager is
// stored only after the catalogue has arrived, so a failed fetch keeps the old one. Without
// waitListenerInit the store goes on starting in the background, and localized prices may come
// after the return.
Task<Ref<IAPManager>> IAPManager::GetInstanceAsync(bool forceUpdate, bool waitListenerInit) {
  if (_instance && !forceUpdate) co_return _instance;
  const auto listener = New<StoreListener>();
  const auto catalogue = co_await ApiClient::Create<IPurchaseService>().GetListAsync();
  const auto initialization = InitializeStoreAsync(listener, catalogue->Consumables);
  if (waitListenerInit) co_await initialization;
  else initialization.Forget();

  const auto manager = New<IAPManager>();
  manager->Consumable = New<ConsumablePurchaser>(listener, catalogue->Consumables);
  manager->ChargeData = catalogue->Charge;
  _instance = manager;
  co_return manager;
}

/// A failure here is quiet: the prices keep the catalogue's, and a purchase fails on the failed initialisation.
Task<> IAPManager::InitializeStoreAsync(Ref<StoreListener> listener, Array<Ref<ConsumablePurchaseItem>> items) {
  Map<std::string, std::string> products;
  for (const auto& item : items) products.Set(item->ProductId, item->Name);
  // Only the store's initialization failure is swallowed; any other exception passes to whoever
  // awaits this task.
  try {
    co_await listener->InitializeAsync(std::move(products));
  } catch (const IAPInitializationFailureException&) {
    co_return;
  }
  for (const auto& item : items) {
    if (const auto product = listener->GetProduct(item->ProductId)) {
      // Yen gets its sign and other currencies keep their code: a localized price of 120 in JPY
      // becomes "¥120", and 0.99 in USD becomes "USD0.99".
      item->LocalizedPriceWithCurrencyCode = Format("{0}{1}", product->IsoCurrencyCode == "JPY" ? "¥" : product->IsoCurrencyCode, product->LocalizedPrice);
    }
  }
}

// Needs ChargeData, as do ChargeLimitInfo and CanCharge; the shop calls CheckDateOfBirthAsync
// first.
int IAPManager::ChargeLimit() const { return ChargeLimitMaster::GetChargeLimitYen(ChargeData->Age); }

std::string IAPManager::ChargeLimitInfo() const { return ChargeLimitMaster::GetChargeLimitInfo(ChargeData->Age); }

// The largest int stands for no limit. Otherwise the price is added to the month's total: with a
// limit of 5000 and 4000 spent, 1000 is allowed and 1001 is not.
bool IAPManager::CanCharge(int charge) const {
  const int limit = ChargeLimit();
  // Summed in 64 bits: a month's charge near the largest int, as only a damaged answer gives, must not overflow.
  return limit == std::numeric_limits<int>::max() ||
         std::int64_t{limit} >= std::int64_t{charge} + ChargeData->ChargeThisMonth;
}

}  // namespace Game
