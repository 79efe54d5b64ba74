/*
 * Runs the scene in which a spot's upgradable items are listed and a chosen item opens in a detail
 * popup. The shared model carries the choice between the parts: a spot button writes SelectedSpot,
 * and the presenter's subscription redraws the list and moves the stage. InitializeAsync fetches
 * the stage and initializes the list before it subscribes to the selection, since that handler
 * uses both.
 */
#include "game/club/items/club_upgrade_item_presenter.h"

#include "game/app/player_wallet.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/club/items/club_item_detail_popup.h"
#include "game/live/stage/club_background_module.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(ClubUpgradeItemListView, _spotCellBase);
REGISTER(ClubUpgradeItemPresenter, _itemList, _clubCamera);

bool ClubUpgradeItemListView::CanUpgrade(const Ref<ClubItemSpotMaster>& spot) {
  return Player::Wallet().ClubItems().Values().Any(
      [&](const Ref<ClubItem>& item) { return item->Master()->Spot() == spot && item->HasNextLevel(); });
}

void ClubUpgradeItemListView::Initialize(Ref<ClubCustomizeModel> context) {
  Base::Initialize(context);
  for (const auto& spot : ClubItemSpotMaster::GetList()) {
    if (!CanUpgrade(spot)) continue;
    _spotCells.Add({spot, _spotCellBase->Clone(spot->Name, [context, spot] { context->SelectedSpot.SetValue(spot); })});
  }
  // The template cell goes last, because the loop clones it for each button.
  _spotCellBase->DestroyObject();
}

void ClubUpgradeItemListView::UpdateView() {
  const auto selected = _context->SelectedSpot.Value();
  for (const auto& [spot, cell] : _spotCells) cell->SetSelected(spot == selected);
  SetList(_context->SpotItems());
}

Task<> ClubUpgradeItemPresenter::InitializeAsync() {
  TutorialManager::OnLoadClubTutorialScene();
  SetTitle(GameText::Club, GameText::ClubItemUpgrade);
  // The items are taken once: one raised to its top level stays in the grid.
  _model = New<ClubCustomizeModel>([](const ClubItem& item) { return item.HasNextLevel(); });
  // The same test decides which spots get a button, so the spot selected at the start has one to
  // light.
  const auto first = ClubItemSpotMaster::GetList().FirstOrDefault(&ClubUpgradeItemListView::CanUpgrade);
  if (!first) {
    ShowMessageAsync(GameText::NoUpgradeClubItem).Forget();
    // The player stays where the upgrade was asked for.
    throw OperationCanceled();
  }
  _model->SelectedSpot.SetValue(first);
  _stage = co_await ClubBackgroundModule::GetInstanceAsync();
  co_await _stage->SetAsync();

  _itemList->Initialize(_model);
  _itemList->OnSelected().Subscribe(this, [this](const Ref<ClubItem>& item) { return ShowDetailAsync(item); });
  _model->SelectedSpot.Subscribe(this, [this] {
    _itemList->UpdateView();
    return PlayEffectSelectedSpotAsync();
  });
}

Task<> ClubUpgradeItemPresenter::CloseAsync() {
  _stage->ToggleEffectAll(&ClubBackgroundModule::AlwaysAnimates);
  // The disc view and the scene close side by side, and the task ends when both are done.
  co_await WhenAll(_stage->DiscViewCloseAsync(_clubCamera->GetTransform()), Base::CloseAsync());
}

Task<> ClubUpgradeItemPresenter::ShowDetailAsync(Ref<ClubItem> item) {
  // The popup's callback holds the list weakly, so it neither keeps the list alive nor redraws one
  // that has been destroyed.
  const Weak<ClubUpgradeItemListView> list(_itemList);
  const auto redraw = [list] {
    if (const auto view = list.Lock(); IsAlive(view)) view->UpdateViews();
  };
  const auto popup = co_await PopupCreator::CreateAsync<ClubItemDetailPopUp>();
  co_await popup->ShowAsync(item, false, redraw, true);
}

Task<> ClubUpgradeItemPresenter::PlayEffectSelectedSpotAsync() {
  const auto spot = _model->SelectedSpot.Value();
  const auto camera = _clubCamera->GetTransform();
  // The spot's effect waits until the disc view has finished opening or closing.
  co_await (spot->IsDisk() ? _stage->DiscViewOpenAsync(camera) : _stage->DiscViewCloseAsync(camera));
  _stage->PlayEffectOneSpot(spot->Id);
}

}  // namespace Game
