/*
 * Opens the present box, fills its tabs from the server's answer and claims presents singly or all
 * at once. The tabs drive the model's SelectedType, whose subscription refills the list, the empty
 * message and the bottom button. A claim ends in a refusal that leads back to home, in a message
 * that nothing could be received, or in a reward list, after which the model takes in the answer
 * and sets off the same subscription. The model exists only once the first request is answered.
 */
#include "game/home/presents/present_list_pop_up.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/home/home_notify_icons_view.h"
#include "game/home/home_presenter.h"
#include "game/home/presents/present_list_view.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"
#include "game/ui/list/scroll_position_memory.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"

namespace Game {

namespace {

using TabType = PresentListViewModel::Type;

std::string NoPresentText(TabType tab) {
  if (tab == TabType::Presents) return GameText::NoReceivablePresents;
  return tab == TabType::Deliveries ? GameText::NoDeliveryPresents : GameText::NoReceivedPresentsSinceLastWeek;
}

}  // namespace

REGISTER(PresentListPopUp, _tab, _view, _noPresentMessage);
const Route route = Route::ToPopup<PresentListPopUp>("popup:PresentListPopUp");

Task<> ShowDeliveriesAsync() {
  const auto popup = co_await PopupCreator::CreateAsync<PresentListPopUp>();
  // Set before the popup is shown, since ShowAsync reads FirstTab for both the toggles and the
  // model.
  popup->FirstTab = TabType::Deliveries;
  co_await ShowPopupAsync(popup);
}
const Route deliveriesRoute(Routes::PresentDeliveries, &ShowDeliveriesAsync);

Task<> PresentListPopUp::ShowAsync() {
  SetTitle(GameText::Present);
  // The labels follow the order of Type, because the tab's index is cast to it: 0 is Presents, 1
  // ReceivedPresents, 2 Deliveries.
  const Toggles tabs = _tab->Create({GameText::NotReceived, GameText::AlreadyReceived, GameText::DeliverySchedule});
  const auto showTab = ScrollToggleExtensions::Bind(tabs, _view);
  ResetToggles(tabs, ToInt(FirstTab));
  const auto request = ApiClient::Create<IPresentService>().GetAllPresentsAsync();

  co_await AddCloseButtonAsync();
  const auto receiveAll = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  receiveAll->SetText("一括受け取り");
  // Stays off until the presents are here; the model that a click reads is made only after that.
  receiveAll->GetButton()->SetInteractable(false);
  co_await Base::ShowAsync();

  _model = New<PresentListViewModel>(co_await WhileAlive(request), FirstTab);
  // Subscribing also delivers the current tab, which fills the list for the first time.
  _model->SelectedType.Subscribe(this, [this, showTab, receiveAll](TabType tab) {
    const auto presents = _model->GetPresentData();
    _noPresentMessage->SetText(NoPresentText(tab));
    receiveAll->SetActive(tab == TabType::Presents);
    receiveAll->GetButton()->SetInteractable(presents.Any());
    showTab(presents, ToInt(tab));
  });
  OnSelectChanged(tabs).Subscribe(this, [this](int index) { _model->SelectedType.SetValue(TabType(index)); });
  AddSE(receiveAll->OnClick()).Subscribe(this, [this] {
    // The ids are read at the click and come from the Presents tab, the only one that shows this
    // button.
    return ClaimPresentsAsync(GameText::ReceiveAllComplete,
                              _model->GetPresentData().Select([](const auto& present) { return present->Id; }));
  });
  AddSE(_view->OnSelected()).Subscribe(this, [this](const Ref<Present>& present) {
    return ClaimPresentsAsync(GameText::ReceiveComplete, {present->Id});
  });
}

Task<> PresentListPopUp::ClaimPresentsAsync(std::string title, Array<int64_t> ids) {
  const auto claim =
      co_await ApiClient::Create<IPresentService>().ClaimAsync.Handling(ApiStatusCode::DeliveryPresentMismatched)(ids);
  if (claim.IsRefused()) co_return co_await LeaveForDeliveryAsync(claim.Refusal());
  const Ref<PresentResponse> answer = *claim;
  const Array<int64_t> refused = answer->UnobtainablePresents;
  // Asked for 7 and 8 with both refused, Except leaves nothing and only the message is shown. With
  // just 8 refused, 7 is received and the text gains a second line.
  if (refused.Any() && ids.Except(refused).IsEmpty()) {
    co_return co_await ShowMessageAsync("\n" + std::string(GameText::CannotReceivedSinglePresent));
  }

  // The server has granted these, whatever becomes of the popups.
  Player::UpdateInventory(answer->Inventory);
  HomeNotifyIconsView::RefreshIfShown();
  std::string message = GameText::ReceivedPresents;
  if (refused.Any()) message += "\n" + std::string(GameText::CannotReceivedSomePresents);
  const auto received =
      answer->Presents.Values().Where([&](const auto& present) { return !refused.Contains(present->Id); });
  co_await RewardListPopup::ShowAsync(title, message,
                                      received.Select([](const auto& present) { return present->Reward; }));
  // Waits for the reward list, so the box behind it changes only when that popup is done.
  _model->Update(answer);
  co_await ConvertedRewardsPopup::ShowAsync(answer->Inventory);
}

Task<> PresentListPopUp::LeaveForDeliveryAsync(ApiStatusCode refusal) {
  co_await ShowApiErrorAsync(refusal, {.Title = GameText::DeliveryConfirmTitle, .Button = GameText::ToHome});
  // The hiding is not waited for. Home is then loaded afresh, by a reload where it is already the
  // current scene.
  HideAsync().Forget();
  co_await (SceneManager::IsCurrentScene<HomePresenter>() ? SceneManager::ReloadActiveSceneAsync()
                                                          : SceneManager::LoadSceneAsync<HomePresenter>());
}

}  // namespace Game
