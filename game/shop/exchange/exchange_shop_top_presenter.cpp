/*
 * Loads one shop, works out which offers to list and in what order, and draws them as ordinary
 * offers or as polling candidates. InitializeAsync needs the counts before it can build the
 * models, and the models before SetItemList derives the tabs from them. After that, an exchange or
 * a resync updates the shared counts, rebuilds _listModels and runs _updateFunc, which reads the
 * new array at the time of the call. Taps go out to ExchangeShopHelper, and its events come back
 * here to start that redraw.
 */
#include "game/shop/exchange/exchange_shop_top_presenter.h"

#include "engine/core/random.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/shop/exchange/exchange_item_model.h"
#include "game/shop/exchange/exchange_shop_helper.h"
#include "game/shop/exchange/exchange_shop_list_presenter.h"
#include "game/shop/exchange/exchange_views.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/list/scroll_position_memory.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/stock/stock_amount_views.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/exchange_service.h"

namespace Game {

REGISTER(ExchangeShopTopPresenter, _listPanel, _bannerImage, _requiredStockView, _itemListView, _candidateListView, _categoryTab,
         _deliveryScheduleButton, _deliveryMoreDetailText);

namespace {

Task<> OpenShopAsync(Ref<ExchangeMaster> shop) {
  // The null counts make InitializeAsync fetch them, as no list scene has handed any over.
  return SceneManager::LoadSceneAsync<ExchangeShopTopPresenter>(shop, Ref<ExchangeCounts>());
}

/// A link names the shop by its id; without one it opens the first shop open now.
const Route shopRoute =
    Route::ToScene<ExchangeShopTopPresenter>(Routes::ExchangeShopTop.Target, [](Route::Parameters parameters) {
      const auto open = ExchangeMaster::Where(
          [](const auto& shop) { return shop->IsValidTerm() && shop->Id != ExchangeShopListPresenter::MusicShopId; });
      const auto named = parameters.HasIndex(0) ? ExchangeMaster::GetOrDefault(ParseInt(parameters[0])) : nullptr;
      // A shop id that is unknown or out of its term falls back to the first open shop, and with
      // none open the link ends at the shop list.
      const auto shop = named && named->IsValidTerm() ? named : open.FirstOrDefault();
      return shop ? OpenShopAsync(shop) : Routes::ExchangeShopList.OpenAsync();
    });
const Route codeShopRoute(Routes::ExchangeShopTop, &OpenShopAsync);

}  // namespace

Task<> ExchangeShopTopPresenter::InitializeAsync(Ref<ExchangeMaster> master,
                                                 Ref<ExchangeCounts> alreadyExchangedCountDic) {
  _master = master;
  if (!alreadyExchangedCountDic) {
    alreadyExchangedCountDic = New<ExchangeCounts>();
    alreadyExchangedCountDic->Counts = co_await ApiClient::Create<IExchangeService>().GetLimitExchangeCountAsync();
  }
  // The object itself is kept, not a copy of its map, so counts written here are also seen by the
  // list that passed it in.
  _alreadyExchangedCountDic = alreadyExchangedCountDic;
  SetTitle(GameText::ExchangeShop, master->Name);
  // The shop's banner, as its button in the list shows it, heads what it takes.
  BindAsync(master->GetBannerImagePath(), _bannerImage).Forget();
  _requiredStockView->Render(master->GetRequiredStocks());
  _isTabVisible = master->IsTabVisible;
  _categoryTab->SetActive(_isTabVisible);

  _listModels = CreateItemsList(*master, _alreadyExchangedCountDic->Counts);
  _candidateListView->SetActive(master->IsPollingPlace);
  _itemListView->SetActive(!master->IsPollingPlace);
  if (master->IsPollingPlace) {
    SetItemList(_candidateListView);
  } else {
    SetItemList(_itemListView);
  }

  ExchangeShopHelper::OnExchange().Subscribe(
      this, [this](const std::pair<int, int>& exchange) { OnExchanged(exchange.first, exchange.second); });
  ExchangeShopHelper::OnResynced().Subscribe(this, [this] { return ReloadCountsAsync(); });
  _deliveryScheduleButton->SetActive(master->DeliveryEffectId > 0);
  AddSE(_deliveryScheduleButton->OnClick()).Subscribe(this, [] { return Routes::PresentDeliveries.OpenAsync(); });
  SetDeliveryMoreDetailText();
}

void ExchangeShopTopPresenter::LateUpdate() {
  Base::LateUpdate();
  // A shop of few offers, whose tabs never change them, leaves no empty panel below them; the message of a shop with
  // none keeps the whole panel.
  if (_isTabVisible || !_itemListView->IsActiveInHierarchy() || _listModels.IsEmpty()) return;
  const auto content = _itemListView->GetScrollRect()->Content();
  // The height is checked because content that has not been laid out yet would squeeze the panel
  // to nothing; a later frame then sets the limit.
  if (content && content->Height() > 0) _listPanel->SetMaxHeight(content->Height());
}

Array<Ref<ExchangeItemModel>> ExchangeShopTopPresenter::CreateItemsList(const ExchangeMaster& master,
                                                                        const Map<int, int>& counts) {
  const auto items = master.GetItems().Where([](const Ref<ExchangeItemMaster>& item) {
    return item->IsValidTerm() && (item->RewardCategory == RewardCategory::BirthdayFlower ||
                                   Player::CanGetReward(item->RewardCategory, item->RewardId));
  });
  // The models are new on each call and take their count from the map, zero where the offer has no
  // entry. Any change to a count must therefore reach the map before this runs, or it is lost.
  const auto all =
      items.Select([&](const auto& item) { return New<ExchangeItemModel>(item, counts.GetValueOrDefault(item->Id)); });
  // An offer waits until those before it are sold out; one that names an offer not listed waits for nothing.
  auto models = all.Where([&](const Ref<ExchangeItemModel>& model) {
    return !model->Master->PrerequisiteItems.Any([&](int id) {
      // The search covers offers that are themselves still waiting, so chains hold. If offer 1 is
      // sold out, 2 waits for 1 and 3 waits for 2, with stock left in 2, then 2 is listed and 3
      // stays hidden until 2 has run out.
      const auto before = all.FirstOrDefault([id](const auto& other) { return other->Master->Id == id; });
      return before && before->RemainingCount() > 0;
    });
  });
  const auto isAvailable = [](const Ref<ExchangeItemModel>& model) {
    return model->RemainingCount() >= 1 && !model->GetConditionCard();
  };
  // Two passes keep the master's order within each group. Offers 10 (sold out), 11, 12 (locked)
  // and 13 come out as 11, 13, 10, 12.
  models = models.Where(isAvailable).Concat(models.Where([&](const auto& model) { return !isAvailable(model); }));
  if (master.IsSecret) {
    // A secret shop drops its sold-out offers instead of moving them back, and mixes locked ones
    // in with the rest. The order is drawn again at each rebuild, so it can change after an
    // exchange.
    models = Random::Shuffled(models.Where([](const auto& model) { return model->RemainingCount() > 0; }));
  }
  return models;
}

void ExchangeShopTopPresenter::SetItemList(const Ref<IExchangeItemListView>& listView) {
  listView->Initialize();
  AddSE(listView->OnSelected()).Subscribe(this, [](const Ref<ExchangeItemModel>& model) -> Task<> {
    if (const auto card = model->GetConditionCard()) return ExchangeShopHelper::ShowConditionPopupAsync(card);
    return ExchangeShopHelper::ShowExchangeCountSelectPopupAsync(model);
  });

  const bool isCandidates = _master->IsPollingPlace;
  if (!_isTabVisible) {
    // The function captures this rather than the models, so replacing _listModels and calling it
    // is enough to redraw. The offer list is given its present scroll position, which keeps the
    // player's place after an exchange.
    _updateFunc = isCandidates
                      ? std::function<void()>([this] { _candidateListView->SetListAsync(_listModels).Forget(); })
                      : std::function<void()>(
                            [this] { _itemListView->SetList(_listModels, _itemListView->GetContentPosition()); });
    _updateFunc();
    return;
  }

  // Positions here are tab indices, with the tab for everything at 0. Models of categories A, B, A
  // give three entries, and tab 2 shows B. The array must keep matching the toggles made from it,
  // so a redraw leaves it alone.
  _categories = {GameText::All.ToString()};
  for (const auto& model : _listModels) {
    if (!_categories.Contains(model->Category)) _categories.Add(model->Category);
  }
  const Toggles toggles =
      _categoryTab->Create(_categories.Select([](const std::string& text) { return Tab::Caption(text); }));
  if (isCandidates) {
    Keep(ScrollToggleExtensions::Bind(toggles, _candidateListView->ScrollRect()));
    _updateFunc = [this, toggles] {
      _candidateListView->SetListAsync(GetListModelsByCategory(GetOnIndex(toggles))).Forget();
    };
  } else {
    const auto showTab = ScrollToggleExtensions::Bind(toggles, _itemListView);
    _updateFunc = [this, toggles, showTab] {
      const int index = GetOnIndex(toggles);
      showTab(GetListModelsByCategory(index), index);
    };
  }
  OnSelectChanged(toggles).Subscribe(this, [this] { _updateFunc(); });
}

Array<Ref<ExchangeItemModel>> ExchangeShopTopPresenter::GetListModelsByCategory(int index) const {
  // Index 0, a negative index and one past the end all give the full list.
  if (index <= 0 || !_categories.HasIndex(index)) return _listModels;
  const std::string& category = _categories[index];
  return _listModels.Where([&](const auto& model) { return model->Category == category; });
}

void ExchangeShopTopPresenter::OnExchanged(int itemId, int count) {
  const auto model = _listModels.FirstOrDefault([itemId](const auto& model) { return model->Master->Id == itemId; });
  // The event carries the id alone, so an offer that this shop does not list is ignored.
  if (!model) return;
  model->UpdateCount(count);
  // Stored before CreateItemsList, which throws these models away and starts from the map. The
  // whole list is rebuilt because one exchange can sell an offer out, move it back and let a
  // waiting one in.
  _alreadyExchangedCountDic->Counts.Set(itemId, model->ExchangedCount);
  _requiredStockView->Render(_master->GetRequiredStocks());
  _listModels = CreateItemsList(*_master, _alreadyExchangedCountDic->Counts);
  if (_updateFunc) _updateFunc();
}

Task<> ExchangeShopTopPresenter::ReloadCountsAsync() {
  // The map is replaced inside the shared object, so the shop list sees the server's counts too.
  // Nothing is added to the old numbers, since they may lack an exchange that did go through.
  _alreadyExchangedCountDic->Counts = co_await ApiClient::Create<IExchangeService>().GetLimitExchangeCountAsync();
  _requiredStockView->Render(_master->GetRequiredStocks());
  _listModels = CreateItemsList(*_master, _alreadyExchangedCountDic->Counts);
  if (_updateFunc) _updateFunc();
}

void ExchangeShopTopPresenter::SetDeliveryMoreDetailText() {
  const bool isFlowerStand = std::string(_master->CategoryName) == GameText::FlowerStand.ToString();
  const std::string text = isFlowerStand ? GameText::BirthdayFlowerExchangeBonusDetail.ToString() : "";
  _deliveryMoreDetailText->SetText(text);
  // The text needs both the flower stand category and a delivery effect; with either missing it is
  // hidden.
  _deliveryMoreDetailText->SetActive(!text.empty() && _master->DeliveryEffectId > 0);
}

}  // namespace Game
