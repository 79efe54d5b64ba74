/*
 * Specialises the item-consuming upgrade scene for the two levels of a card, its own and its
 * skill's. The shared class turns a total of experience into a level, feeds it to the level view
 * and calls Preview, while the subclasses choose the items, the level curve and the request to
 * send. Previews work on clones, so nothing on the card changes while items are being picked.
 * After an upgrade, OnExecuteAsync reloads the scene as long as there are levels left to gain.
 */
#include "game/cards/growth/level_upgrade_presenters.h"

#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/exp_models.h"
#include "game/app/links/route.h"
#include "game/cards/growth/limit_break_presenter.h"
#include "game/cards/growth/upgrade_item_models.h"
#include "game/cards/growth/upgrading_level_view.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/card_views.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/card_service.h"

namespace Game {

REGISTER(UpgradePresenterForCardLevel, _titleView, _cardIcon, _levelView);
REGISTER(CardUpgradePresenter, _parameterView);
// A const at namespace scope is local to its source file, so other scenes can use the same name
// for their routes.
const Route route = Route::ToScene<CardUpgradePresenter>("scene:CardUpgrade");
REGISTER(SkillUpgradePresenter, _skillView);
const Route skillUpgradeRoute = Route::ToScene<SkillUpgradePresenter>("scene:SkillUpgrade");

Task<> UpgradePresenterForCardLevel::InitializeAsync(Ref<Card> card) {
  // UpdateView dereferences this model, so it is made before control passes to the base. It is
  // built from the argument and does not need the card member to be set.
  _expDiff = CreateExpDiff(*card);
  _titleView->SetData(card);
  _cardIcon->SetDataAsync(card, CardIcon::Settings::NoDetail).Forget();
  return Base::InitializeAsync(card);
}

// The value is the total experience with the chosen items, not the amount they add. Level and
// experience are built from that one number, so they cannot disagree.
void UpgradePresenterForCardLevel::UpdateView(int currentValue) {
  // With no item chosen there is nothing to send, so the button stays off.
  _confirmButton->SetInteractable(_model->GetUsedStocks().Count() > 0);
  const auto level = Level::Create(GetLevelValue(currentValue), currentValue);
  _expDiff->UpdateLevel(level);
  _levelView->SetData(*_expDiff);
  Preview(level);
}

std::string CardUpgradePresenter::UpgradeName() const { return GameText::Training; }

bool CardUpgradePresenter::CanUseItem(const StockMaster& stock) const { return stock.Category == StockCategory::Exp; }

Ref<UseItemSelectModel> CardUpgradePresenter::CreateModel(const OwnedItems& items) const {
  return New<CardUpgradeItemSelectModel>(*_card, items);
}

Ref<ExpDiffModel> CardUpgradePresenter::CreateExpDiff(const Card& card) const {
  return New<ExpDiffModel>(card.Level, card.LevelToExp());
}

int CardUpgradePresenter::GetLevelValue(int exp) const { return CardLevelAt(exp); }

void CardUpgradePresenter::Preview(Ref<Level> level) {
  // The level is replaced on the copy, and the view receives both cards to show the change.
  const auto after = Clone(_card);
  after->Level = level;
  _parameterView->SetData(_card, after);
}

Task<Ref<UpgradeCardResponse>> CardUpgradePresenter::ConnectAsync(Map<int, int> usedStocks) const {
  return ApiClient::Create<ICardService>().UpgradeCardAsync(_card->Id, usedStocks);
}

// There are three ways on: levels left reload the scene for another round, a full level with a
// limit to break offers that, and anything else goes to the base with the card as it was before.
Task<> CardUpgradePresenter::OnExecuteAsync(Ref<Card> before) {
  if (_card->CanLevelUp()) return SceneManager::ReloadActiveSceneAsync();
  return _card->CanLimitBreak() ? OfferLimitBreakAsync() : Base::OnExecuteAsync(before);
}

Task<> CardUpgradePresenter::OfferLimitBreakAsync() {
  const std::string message = GameText::MaxUpgraded.Format(UpgradeName());
  // Agreeing leads to the limit break with the same card; declining leaves the upgrade scenes.
  if (co_await ShowConfirmAsync(message, GameText::Close, GameText::LimitBreak)) {
    LoadCardSceneAsync<LimitBreakPresenter>(_card).Forget();
  } else {
    ExitUpgradeScenes();
  }
}

std::string SkillUpgradePresenter::UpgradeName() const { return GameText::SkillUp; }

bool SkillUpgradePresenter::CanUseItem(const StockMaster& stock) const {
  return stock.Category == StockCategory::SkillExp;
}

Ref<UseItemSelectModel> SkillUpgradePresenter::CreateModel(const OwnedItems& items) const {
  return New<SkillUpgradeItemSelectModel>(*_card, items);
}

Ref<ExpDiffModel> SkillUpgradePresenter::CreateExpDiff(const Card& card) const {
  return New<ExpDiffModel>(card.SkillLevel, card.SkillLevelToExp());
}

// The skill's curve depends on the card's master, whereas a card's level follows from experience
// alone.
int SkillUpgradePresenter::GetLevelValue(int exp) const { return SkillLevelAt(*_card->Master(), exp); }

void SkillUpgradePresenter::Preview(Ref<Level> level) {
  // Only the skill level differs on the copy, so the view compares the same skill at two levels.
  const auto after = Clone(_card);
  after->SkillLevel = level;
  _skillView->SetChange(_card, after);
}

Task<Ref<UpgradeCardResponse>> SkillUpgradePresenter::ConnectAsync(Map<int, int> usedStocks) const {
  return ApiClient::Create<ICardService>().UpgradeSkillAsync(_card->Id, usedStocks);
}

Task<> SkillUpgradePresenter::OnExecuteAsync(Ref<Card> before) {
  // A skill has no limit to break, so at its top level the base takes over directly.
  return _card->CanSkillLevelUp() ? SceneManager::ReloadActiveSceneAsync() : Base::OnExecuteAsync(before);
}

}  // namespace Game
