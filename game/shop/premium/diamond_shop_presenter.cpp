/*
 * Runs the paid shop from link to reward list. InitializeAsync fetches a fresh manager, builds one
 * tab for each daily box and one for each category of consumables, and wires the carousel;
 * FinishOpenAsync then grants pending payments and asks for a date of birth. A purchase passes the
 * gate in CanPurchaseAsync, runs inside ShowBoughtPopupAsync, and ends in EndStoreFailureAsync.
 * The tabs, the carousel and _tabIndexer share one index order. The purchaser writes new counts
 * and expiries into the same item objects that the views hold, so refreshing a view is enough to
 * show a purchase.
 */
#include "game/shop/premium/diamond_shop_presenter.h"

#include "engine/core/failures.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_profile.h"
#include "game/app/player_wallet.h"
#include "game/app/save_data/daily_box_expiration_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/status_header_billing_module.h"
#include "game/shop/premium/iap_manager.h"
#include "game/shop/premium/premium_product_views.h"
#include "game/shop/premium/purchase_gate_popups.h"
#include "game/shop/shop_save_data.h"
#include "game/ui/navigation/category_carousel.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(DiamondShopPresenter, _categoryCarousel, _consumableView, _specialViewBase, _dailyBoxViewBase, _restoreButton,
         _settlementActButton, _transactionsActButton);

namespace {

/// A link's second word, when it has one, names the product whose tab the shop opens on.
const Route route = Route::ToScene<DiamondShopPresenter>(Routes::DiamondShop.Target, [](Route::Parameters parameters) {
  if (parameters.HasIndex(0)) return DiamondShopPresenter::LoadAsync(ParseInt(parameters[0]));
  return SceneManager::LoadSceneAsync<DiamondShopPresenter>();
});
const Route plainRoute(Routes::DiamondShop, +[] { return SceneManager::LoadSceneAsync<DiamondShopPresenter>(); });
const Route productRoute(Routes::DiamondShopProduct, &DiamondShopPresenter::LoadAsync);
const Route pendingRoute(Routes::PendingPurchases, &DiamondShopPresenter::FinishPendingPurchasesAtLaunchAsync);

// Drops the bool so that the call fits the Task<> that ShowBoughtPopupAsync takes. The purchaser
// comes by value, which keeps it alive in the coroutine while it waits.
Task<> ConsumePendingAsync(Ref<ConsumablePurchaser> purchaser) { co_await purchaser->ConsumePendingProductsAsync(); }

// An absent category and an empty one mean the same. Absence is tested first, so the conversion to
// a string runs only on a value.
bool IsOrdinary(const Ref<ConsumablePurchaseItem>& item) {
  return item->SpecialCategory.IsAbsent() || std::string(item->SpecialCategory).empty();
}

}  // namespace

// The id is captured by value because the callback may run after this call has returned. SelectTab
// searches _tabIndexer, so it finds nothing until InitializeAsync has filled that.
Task<> DiamondShopPresenter::LoadAsync(int purchaseDetailId) {
  return SceneManager::LoadSceneAsync<DiamondShopPresenter>([purchaseDetailId](Ref<DiamondShopPresenter> shop) {
    shop->SelectTab(purchaseDetailId);
  });
}

Task<> DiamondShopPresenter::InitializeAsync() {
  // Forcing the update gives each opening its own catalogue and store listener. Waiting for the
  // listener lets the store's localized prices reach the items before BuildTabs hands them to the
  // views.
  _manager = co_await IAPManager::GetInstanceAsync(true, true);
  _saveData = DiamondShopSaveData::Load();
  DeepLinkManager::Hold().AddTo(Ref(this));
  SetTitle(GameText::Shop, GameText::DiamondShop);
  BuildTabs();

  _categoryCarousel->SetActive(true);
  ShowCategories();
  if (_tabs.Any()) {
    // Opens on the last tab. Daily boxes are added first, so with two boxes and the categories ""
    // and "A" there are four tabs, and index 3, the tab of "A", is chosen.
    _categoryCarousel->Jump(_tabs.Count() - 1);
    _categoryCarousel->OnClickedCell().Subscribe(this, [this](int index) { _clickedCarouselCellIndex = index; });
    _categoryCarousel->OnSelectedChanged().Subscribe(this, [this](int index) { OnTabSelected(index); });
  }
  // Position here equals position in _tabs and in the carousel, which lets SelectTab pass its loop
  // index straight to Jump.
  _tabIndexer = _tabs.Select([](const DiamondShopTab& tab) { return tab.DetailIds; });

  AddSE(_restoreButton->OnClick()).Subscribe(this, [this] { return RestoreAsync(); });
  LongTextPopup::SetFileTrigger(_settlementActButton->OnClick(), GameText::SettlementAct, "settlement_act");
  LongTextPopup::SetFileTrigger(_transactionsActButton->OnClick(), GameText::TransactionsAct, "transactions_act");
  StatusHeaderAs<StatusHeaderBillingModule>()->ResetAmountView();
}

const Type& DiamondShopPresenter::StatusHeaderType() const { return TypeOf<StatusHeaderBillingModule>(); }

// Fills _tabs, daily boxes first and then the consumable categories. Each tab carries the action
// that redraws its view from the items, and the ids by which it is found and marked as read.
void DiamondShopPresenter::BuildTabs() {
  const auto& items = _manager->Consumable->Items;
  for (const auto& item : items.Where([](const auto& item) { return item->Type == PurchaseType::DailyBox; })) {
    const auto box = InstantiateBeside(_dailyBoxViewBase);
    const Ref<GameObject> view = box->GetGameObject();
    box->SetData(item);
    AddSE(box->OnPurchase()).Subscribe(this, [this, item, box] {
      // The completion runs after the grant, when GrantAsync has already written the new ExpireAt
      // into this same item, so the box shows the extended date without fetching the catalogue
      // again.
      return PurchaseAsync(item, [item, box] {
        DailyBoxExpirationSaveData::Load()->RemoveOld(item->Id);
        box->SetExpireAt(item->ExpireAt);
      });
    });
    _tabs.Add({item->Name, view, [item, box] { box->SetExpireAt(item->ExpireAt); }, {item->Id}});
  }

  // Collects the distinct categories in order of first appearance: items marked "", "A", "", "B"
  // give "", "A", "B", and so three tabs in that order.
  Array<std::string> categories;
  for (const auto& item : items.Where([](const auto& item) { return item->Type == PurchaseType::Consumable; })) {
    const std::string category = IsOrdinary(item) ? "" : std::string(item->SpecialCategory);
    if (!categories.Contains(category)) categories.Add(category);
  }
  for (const auto& category : categories) {
    const auto group = items.Where([&](const auto& item) {
      return item->Type == PurchaseType::Consumable && (IsOrdinary(item) ? "" : std::string(item->SpecialCategory)) == category;
    });
    // The ordinary group takes the scene's own view. Categories are distinct, so that happens at
    // most once; each special category gets a copy of its own.
    Ref<ConsumableItemListView> list = _consumableView;
    if (!category.empty()) {
      list = InstantiateBeside(_specialViewBase);
    }
    list->Initialize();
    list->SetList(group);
    AddSE(list->OnSelected()).Subscribe(this, [this, list](const Ref<ConsumablePurchaseItem>& item) {
      return PurchaseAsync(item, [list] { list->UpdateViews(); });
    });
    _tabs.Add({category.empty() ? GameText::Diamond.ToString() : category, list->GetGameObject(),
               [list] { list->UpdateViews(); }, group.Select([](const auto& item) { return item->Id; })});
  }
  // With no ordinary products, no tab owns the scene's list view, and OnTabSelected would never
  // switch it off.
  if (!_tabs.Any([this](const DiamondShopTab& tab) { return tab.View == _consumableView->GetGameObject(); }))
    _consumableView->SetActive(false);
}

// Gives the carousel its labels and, for each, a function that looks up the "new" state in the
// save data when called. It is run again after a tab has been marked as read, to redraw the
// badges.
void DiamondShopPresenter::ShowCategories() {
  _categoryCarousel->SetData(_tabs.Select([this](const DiamondShopTab& tab) {
    const Array<int> ids = tab.DetailIds;
    return ShopCategory{tab.Label, [this, ids] { return _saveData->HasNewProductItem(ids); }};
  }));
}

// Leaves the current tab as it is when no tab holds the product, as with a link to one that is no
// longer in the catalogue.
void DiamondShopPresenter::SelectTab(int purchaseDetailId) {
  for (int index = 0; index < _tabIndexer.Count(); ++index) {
    if (_tabIndexer[index].Contains(purchaseDetailId)) return _categoryCarousel->Jump(index);
  }
}

void DiamondShopPresenter::OnTabSelected(int index) {
  for (int other = 0; other < _tabs.Count(); ++other) _tabs[other].View->SetActive(other == index);
  // A tab is marked as read when no click is outstanding or when it is the clicked one. After a
  // click on cell 3, selections of 1 and 2 that arrive on the way show their tabs but leave their
  // products new; the arrival at 3 marks its products and sets the index back to -1.
  if (_clickedCarouselCellIndex == -1 || _clickedCarouselCellIndex == index) {
    // Must be read before MarkAsRead, which would otherwise hide that there was a badge to remove.
    const bool wasNew = _saveData->HasNewProductItem(_tabs[index].DetailIds);
    _saveData->MarkAsRead(_tabs[index].DetailIds);
    if (_clickedCarouselCellIndex == index) _clickedCarouselCellIndex = -1;
    // The cell's badge goes with the mark.
    if (wasNew) ShowCategories();
  }
  _tabs[index].UpdateAction();
}

// Settles what is open before the player can buy. An empty catalogue ends the visit with a message
// and a step back, without reaching the base's FinishOpenAsync.
Task<> DiamondShopPresenter::FinishOpenAsync() {
  if (_manager->Consumable->Items.IsEmpty()) {
    co_await ShowMessageAsync(GameText::DiamondShopMaintenance);
    BackButtonModule::CheckAndBack();
    co_return;
  }
  // Without a date of birth nothing can have been bought yet.
  if (_manager->ChargeData) co_await FinishPendingPurchasesAsync(_manager);
  // The player may have left during the grants, and the views below go with the shop.
  if (IsDestroyed()) co_return;
  // Pending grants may have changed purchase counts and expiries after the tab was first drawn.
  if (_tabs.Any()) _tabs[_categoryCarousel->Index()].UpdateAction();
  // The answer is ignored on purpose: the shop can be looked at without a date of birth, and
  // CanPurchaseAsync asks again before a purchase.
  co_await CheckDateOfBirthAsync();
  co_await Base::FinishOpenAsync();
}

// Settled() turns an exception into a value to inspect. Only a failed store initialization is
// dropped; Result() throws every other failure on to the caller.
Task<> DiamondShopPresenter::FinishPendingPurchasesAsync(Ref<IAPManager> manager, bool waitsForList) {
  const auto finished =
      co_await ShowBoughtPopupAsync([manager] { return ConsumePendingAsync(manager->Consumable); }, waitsForList)
          .Settled();
  if (!finished.FailureAs<IAPInitializationFailureException>()) finished.Result();
}

/// Home's opening goes on whatever happens here; a grant that failed stays pending for the shop.
Task<> DiamondShopPresenter::FinishPendingPurchasesAtLaunchAsync() {
  // The inner coroutine gathers the store query, the catalogue fetch and the grants, so that one
  // Settled() catches a failure from any of them and it is reported instead of thrown.
  const auto finished = co_await []() -> Task<> {
    // The store tells of what it holds unfinished; only then is the shop's catalogue fetched to grant it.
    if ((co_await ApiClient::Create<IStoreService>().GetUnfinishedAsync()).IsEmpty()) co_return;
    const auto manager = co_await IAPManager::GetInstanceAsync(true, true);
    // What follows in home's opening waits for the list of what was granted to close.
    if (manager->ChargeData) co_await FinishPendingPurchasesAsync(manager, true);
  }().Settled();
  if (!finished.IsSucceeded()) Failures::Report(finished.Failure());
}

void DiamondShopPresenter::OnDestroy() {
  // The question belongs to the shop, and goes with it.
  if (_dateOfBirthPopup && !_dateOfBirthPopup->IsDestroyed()) _dateOfBirthPopup->HideAsync().Forget();
}

// True once ChargeData exists. The popup is given the manager, and what counts afterwards is
// whether charge data was set there, so closing it without an answer gives false.
Task<bool> DiamondShopPresenter::CheckDateOfBirthAsync() {
  if (_manager->ChargeData) co_return true;
  const auto popup = co_await PopupCreator::CreateAsync<DateOfBirthSetPopup>();
  // Stored before the popup is shown, so that OnDestroy can hide it while the question is open.
  _dateOfBirthPopup = popup;
  // A player who has already left the shop is not asked.
  if (IsDestroyed()) {
    // The shop went while the popup was being created, so OnDestroy did not know of this popup yet
    // and it has to be hidden here.
    popup->HideAsync().Forget();
    co_return false;
  }
  co_await popup->ShowAsync(_manager);
  co_return _manager->ChargeData != nullptr;
}

// The date of birth comes first because CanCharge reads the age and the month's total from
// ChargeData, which is null without one.
Task<bool> DiamondShopPresenter::CanPurchaseAsync(Ref<PurchaseItemBase> item) {
  if (!co_await CheckDateOfBirthAsync()) co_return false;
  if (_manager->CanCharge(item->Price)) co_return true;
  co_await ShowPopupAsync<ChargeErrorPopup>(_manager);
  co_return false;
}

// Passes the gate, buys, then deals with the failure. The completion runs inside the bought task,
// so the tab is already up to date when the reward list appears.
Task<> DiamondShopPresenter::PurchaseAsync(Ref<ConsumablePurchaseItem> item, std::function<void()> completion) {
  if (!co_await CanPurchaseAsync(item)) co_return;
  const auto purchase = co_await ShowBoughtPopupAsync([this, item, completion] { return BuyAsync(item, completion); })
                            .Settled();
  co_await EndStoreFailureAsync(purchase);
}

/// The store's failures have been explained, and are the player's business, not the log's. A store that could not
/// start says so here, since nothing else has.
Task<> DiamondShopPresenter::EndStoreFailureAsync(Task<> purchase) {
  if (purchase.FailureAs<IAPPurchaseFailureException>() || purchase.FailureAs<DeferredPurchaseSelectedException>())
    co_return;
  if (purchase.FailureAs<IAPInitializationFailureException>())
    co_return co_await Popup(GameText::PurchaseError).ShowOkPopupAsync(GameText::PurchaseFailed);
  purchase.Result();
}

Task<> DiamondShopPresenter::BuyAsync(Ref<ConsumablePurchaseItem> item, std::function<void()> completion) {
  // The views that show the purchase go with the shop.
  co_await WhileAlive(_manager->Consumable->PurchaseAsync(std::string(item->ProductId)));
  // Reached only when the purchase ended without an exception; a cancelled or failed one leaves
  // the view as it was.
  completion();
}

// Runs buyTask between a snapshot of what the player owns and the pack that the server reports,
// and shows the difference. Without a reported pack it ends with no list, even though the task
// succeeded.
Task<> DiamondShopPresenter::ShowBoughtPopupAsync(std::function<Task<>()> buyTask, bool waitsForList) {
  // Stocks and stamps are read before buyTask runs, since GrantAsync updates the player's
  // inventory and the difference would then be nothing.
  const Map<int, int> stocks = Player::Wallet().Stocks();
  const auto stamps = Player::Profile().Stamps();
  // The last pack that the purchase reports.
  const auto granted = std::make_shared<Ref<Inventory>>();
  auto subscription = ConsumablePurchaser::OnPurchasedPack().Subscribe([granted](Ref<Inventory> pack) { *granted = pack; });
  // Settled first, so that the subscription to the static stream is disposed after a failure too;
  // Result() then throws that failure on, before any list is built.
  const auto bought = co_await buyTask().Settled();
  subscription.Dispose();
  bought.Result();
  // Nothing reported, nothing new.
  if (!*granted) co_return;

  // What the master data does not know, as only a damaged answer names, is no reward to show.
  Array<Ref<Reward>> rewards;
  for (const auto& [id, count] : (*granted)->Stocks) {
    if (!StockMaster::GetOrDefault(id)) continue;
    // The pack holds totals, so what was owned is subtracted: 100 before and 160 now gives 60, and
    // a stock not owned before counts from 0. Two grants that take a stock from 100 to 150 and
    // then 170 give 70, as the last pack is compared with the first snapshot. A difference of 0 or
    // less is left out.
    const auto reward = Reward::Create(RewardCategory::Stock, id, count - stocks.GetValueOrDefault(id));
    reward->NeedsPrefixFreeDiamond = true;
    if (reward->Num > 0) rewards.Add(reward);
  }
  // Stamps have no amount; one is a reward when the snapshot did not hold it yet.
  for (const int stamp : (*granted)->Stamps) {
    if (!stamps.Contains(stamp) && StampMaster::GetOrDefault(stamp)) rewards.Add(Reward::Create(RewardCategory::Stamp, stamp, 0));
  }
  const auto list = RewardListPopup::ShowAsync(GameText::PurchaseComplete, "", rewards);
  // A purchase returns while the list is still open; the launch path waits, to keep its next step
  // behind the list.
  if (waitsForList) co_await list;
  else list.Forget();
}

Task<> DiamondShopPresenter::RestorePurchasesAsync() { co_await _manager->Consumable->RestoreAsync(); }

/// Grants what the store still holds as paid, a deferred payment that has gone through among them.
Task<> DiamondShopPresenter::RestoreAsync() {
  const auto restore = co_await ShowBoughtPopupAsync([this] { return RestorePurchasesAsync(); }).Settled();
  if (!restore.IsSucceeded()) co_return co_await EndStoreFailureAsync(restore);
  // Shown whether or not there was anything to grant, since RestorePurchasesAsync drops that
  // answer.
  co_await ShowMessageAsync(GameText::RestoreCompleted);
  if (!IsDestroyed() && _tabs.Any()) _tabs[_categoryCarousel->Index()].UpdateAction();
}

}  // namespace Game
