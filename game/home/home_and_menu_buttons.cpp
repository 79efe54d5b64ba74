/*
 * Wires the feature buttons to their scenes, sets their marks from notifications and save data,
 * and narrows them to one during the tutorial. Connect leaves the scene change itself to the
 * caller's function, so this code never needs to know where the buttons are laid out. The diamond
 * shop takes a longer path than the others, as its visit is logged first. Marks are read once per
 * SetBadge call, so a holder calls it again after anything that they show has changed.
 */
#include "game/home/home_and_menu_buttons.h"

#include "engine/core/failures.h"
#include "game/app/action_log.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/live.h"
#include "game/app/links/routes/missions.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/save_data/gacha_save_data.h"
#include "game/app/save_data/music_shop_save_data.h"
#include "game/app/save_data/tower_select_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/missions/beginners_button.h"
#include "game/shop/shop_save_data.h"
#include "game/ui/widgets/number_badge.h"

namespace Game {

REGISTER(HomeAndMenuButtons, _liveButton, _missionButton, _unitButton, _gachaButton, _exchangeShopButton,
         _diamondShopButton, _liveNewBadge, _missionBadge, _gachaNewBadge, _gachaFreeIcon, _exchangeShopNewBadge,
         _exchangeShowNewMusicIcon, _diamondShopNewBadge);

void HomeAndMenuButtons::Connect(const Ref<Object>& owner, GoTo goTo, EnterDiamondShopSource source) {
  // The table lives only until Connect returns. Each handler copies the route's pointer out of it,
  // which stays good because it points at the route itself and not at a row here.
  const std::pair<Ref<Button>, const Destination<>*> destinations[] = {
      {_liveButton, &Routes::LiveModeSelect},
      {_unitButton, &Routes::CardTop},
      {_gachaButton, &Routes::GachaTop},
      {_missionButton, &Routes::MissionTop},
      {_exchangeShopButton, &Routes::ExchangeShopList},
  };
  for (const auto& [button, route] : destinations)
    AddSE(button->OnClick()).Subscribe(owner, [goTo, route] { return goTo(route->Scene()); });
  AddSE(_diamondShopButton->OnClick()).Subscribe(owner, [goTo, source] { return EnterDiamondShopAsync(goTo, source); });
}

/// The visit is logged before the shop opens, not beside it: a refused log is explained while nothing else holds
/// the input, and the shop opens after it all the same.
Task<> HomeAndMenuButtons::EnterDiamondShopAsync(GoTo goTo, EnterDiamondShopSource source) {
  // Settled turns the outcome into a value instead of throwing, which is what lets a failed log be
  // reported and still fall through to the shop.
  const auto log = co_await ActionLog::SendAsync(source).Settled();
  if (log.IsFaulted()) Failures::Report(log.Failure());
  // A refusal of the log that took the player to the title leaves nowhere to open the shop from.
  if (log.IsCanceled()) co_return;
  co_await goTo(Routes::DiamondShop.Scene());
}

void HomeAndMenuButtons::SetBadge() {
  // One mark stands for three sources: an event, a quest or a tower not yet looked at is enough to
  // light it.
  _liveNewBadge->SetActive(Player::Notifications().HasNotification(NotificationType::Event) ||
                           Player::Notifications().HasNotification(NotificationType::Quest) ||
                           TowerSelectSaveData::Load()->AnyUnchecked());
  _missionBadge->SetUp(NotificationType::Mission);
  _gachaNewBadge->SetActive(GachaSaveData::Load()->HasNewGacha());
  _gachaFreeIcon->SetActive(Player::Notifications().HasNotification(NotificationType::FreeGacha));
  _exchangeShopNewBadge->SetActive(ExchangeShopListSaveData::Load()->AnyUnchecked());
  _exchangeShowNewMusicIcon->SetActive(MusicShopSaveData::Load()->AnyUnchecked());
  _diamondShopNewBadge->SetActive(DiamondShopSaveData::Load()->HasNewProductItem());
}

void HomeAndMenuButtons::ShowTutorialNavigator() {
  const TutorialPhase phase = Player::Profile().TutorialPhase();
  // Neither of these phases is FinishCardUpgrade, so the next line returns right after the unit
  // button is pointed at. The beginners' progress matters in that later phase alone.
  if (phase == TutorialPhase::FinishAssistOption || phase == TutorialPhase::FinishGacha) PointAt(_unitButton);
  if (phase != TutorialPhase::FinishCardUpgrade) return;
  if (BeginnersButton::TutorialProgress == TutorialBeginnersMissionProgress::None) PointAt(_missionButton);
  if (BeginnersButton::TutorialProgress == TutorialBeginnersMissionProgress::NextGacha) PointAt(_gachaButton);
}

void HomeAndMenuButtons::PointAt(const Ref<Button>& target) {
  // Of these five only the target stays pressable. The diamond shop button is not in the list and
  // keeps whatever state it had.
  for (const auto& button : {_liveButton, _missionButton, _unitButton, _gachaButton, _exchangeShopButton}) {
    button->SetInteractable(button == target);
  }
  TutorialNavigator::Show(target);
}

}  // namespace Game
