#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "shared/services/purchase_service.h"

namespace Game {

class ConsumableItemListView;
class DailyBoxItemView;
class DateOfBirthSetPopup;
class DiamondShopSaveData;
class IAPManager;
class ShopCategoryCarousel;

/// The shop of paid products: diamonds, packs and daily boxes, a tab each, bought through the store within the
/// month's limit of the player's age.
class DiamondShopPresenter : public StandardSceneBase {
  COMPONENT(DiamondShopPresenter, StandardSceneBase);

 public:
  /// Opens the shop on the tab that holds that product.
  static Task<> LoadAsync(int purchaseDetailId);

  Task<> InitializeAsync() override;
  Task<> FinishOpenAsync() override;
  /// The billing header: free and paid diamonds apart.
  const Type& StatusHeaderType() const override;
  void SelectTab(int purchaseDetailId);

  /// The purchase gate: a registered date of birth, and room in the month's limit.
  Task<bool> CheckDateOfBirthAsync();
  Task<bool> CanPurchaseAsync(Ref<PurchaseItemBase> item);
  /// Runs the purchase and lists what it granted; with `waitsForList`, ends when the list has closed.
  static Task<> ShowBoughtPopupAsync(std::function<Task<>()> buyTask, bool waitsForList = false);
  /// Grants the payments whose grant was cut short, as a store delivers them at launch: the player is told, and then
  /// shown what they brought. A store that could not start says nothing here; its purchases say so.
  static Task<> FinishPendingPurchasesAsync(Ref<IAPManager> manager, bool waitsForList = false);
  /// The same at launch, with the shop's catalogue fetched for it.
  static Task<> FinishPendingPurchasesAtLaunchAsync();

 private:
  struct DiamondShopTab {
    std::string Label;
    Ref<GameObject> View;
    std::function<void()> UpdateAction;
    Array<int> DetailIds;
  };

  void OnDestroy() override;
  void BuildTabs();
  void ShowCategories();
  void OnTabSelected(int index);
  Task<> PurchaseAsync(Ref<ConsumablePurchaseItem> item, std::function<void()> completion);
  Task<> BuyAsync(Ref<ConsumablePurchaseItem> item, std::function<void()> completion);
  Task<> RestoreAsync();
  Task<> RestorePurchasesAsync();
  Task<> EndStoreFailureAsync(Task<> purchase);

  Ref<ShopCategoryCarousel> _categoryCarousel;
  Ref<ConsumableItemListView> _consumableView;
  Ref<ConsumableItemListView> _specialViewBase;
  Ref<DailyBoxItemView> _dailyBoxViewBase;
  Ref<Button> _restoreButton;
  Ref<Button> _settlementActButton;
  Ref<Button> _transactionsActButton;

  Ref<IAPManager> _manager;
  Ref<DiamondShopSaveData> _saveData;
  Array<DiamondShopTab> _tabs;
  Array<Array<int>> _tabIndexer;
  int _clickedCarouselCellIndex = -1;
  Ref<DateOfBirthSetPopup> _dateOfBirthPopup;
};

}  // namespace Game
