#include "game/cards/growth/upgrade_presenter_base.h"

#include "engine/scene/scene.h"
#include "engine/serialization/message_pack.h"
#include "game/app/links/routes/home.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/cards/growth/upgrade_animation.h"
#include "game/cards/growth/upgrade_item_models.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/stock/use_item_views.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/card_service.h"

namespace Game {

REGISTER(UpgradePresenterBase, _itemListView, _resetButton, _recommendButton, _confirmButton, _bannerRoom);
REGISTER(UpgradePresenterForCard, _animation);

void UpgradePresenterBase::ExitUpgradeScenes() {
  SceneManager::BackToAsync([](const Type& scene) { return !scene.Is<UpgradePresenterBase>(); }).Forget();
}

void UpgradePresenterBase::Initialize() {
  OwnedItems items;
  for (const auto& [stockId, count] : Player::Wallet().Stocks()) {
    // A holding that the master data does not know, as only a damaged answer gives, is no item.
    const auto stock = StockMaster::GetOrDefault(stockId);
    if (count > 0 && stock && CanUseItem(*stock)) items.Add({stockId, count});
  }
  _model = CreateModel(items);
  _itemListView->Show(_model);
  // The model's first value stands in until its first calculation.
  _model->OnRecalculated().Skip(1).Subscribe(this, [this](int value) { UpdateView(value); });

  AddSE(_resetButton->OnClick()).Subscribe(this, [this] { _model->Reset(); });
  AddSE(_recommendButton->OnClick()).Subscribe(this, [this] { _model->SetRecommendedSelections(); });
  AddSE(_confirmButton->OnClick()).Subscribe(this, [this] { return ExecuteAsync(); });
  AddSE(_backButtonModule->OnClickInScene(), OutgameSE::PrevButton).Subscribe(this, [] { ExitUpgradeScenes(); });
  _resetButton->SetInteractable(items.Any());
  _recommendButton->SetInteractable(items.Any());
}

Task<> UpgradePresenterForCard::InitializeAsync(Ref<Card> card) {
  SetTitle(GameText::Unit, UpgradeName());
  _card = card;
  Initialize();
  // The tutorial's banner needs a clear place, which the panel's heading and its rows do not leave.
  _bannerRoom->SetActive(TutorialManager::IsBeginnerTutorial());
  return {};
}

Task<> UpgradePresenterForCard::FinishOpenAsync() {
  if (TutorialManager::IsBeginnerTutorial()) {
    TutorialNavigator::Show(nullptr, GameText::PleaseChooseUsingItems)->SetTickerRoom(_bannerRoom);
  }
  return Base::FinishOpenAsync();
}

Task<> UpgradePresenterForCard::ExecuteAsync() {
  if (!co_await ShowConfirmAsync(GameText::ConsumeItemsToUpgradeConfirm.Format(UpgradeName()))) {
    co_return;
  }
  const auto answer = co_await ConnectAsync(_model->GetUsedStocks());
  const int rankBefore = Player::Cards().GetCharacterRank(_card->CharacterId());
  const auto before = Clone(_card);
  if (!Player::UpdateCardGrowth(_card->Id, answer->Card)) {
    // An answer about another card, or one that no card can be, as only a damaged one is, tells nothing of how this
    // one grew.
    co_await ShowMessageAsync(GameText::ServerErrorOccurred);
    co_return ExitUpgradeScenes();
  }
  if (const auto hint = Scene::FindComponent<TutorialNavigator>()) {
    hint->DestroyObject();
    TutorialManager::UpdatePhase(TutorialPhase::FinishCardUpgrade);
  }
  Player::UpdateStocks(answer->Stocks);
  co_await _animation->AnimateAsync(before, answer->Card, rankBefore);

  if (TutorialManager::IsBeginnerTutorial()) {
    Routes::Home.OpenAsync().Forget();
  } else {
    co_await OnExecuteAsync(before);
  }
}

Task<> UpgradePresenterForCard::OnExecuteAsync(Ref<Card>) {
  co_await ShowMessageAsync(GameText::MaxUpgraded.Format(UpgradeName()));
  ExitUpgradeScenes();
}

}  // namespace Game
