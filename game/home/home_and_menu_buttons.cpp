#include "game/home/home_and_menu_buttons.h"

#include "game/app/player.h"
#include "game/challenges/tower/tower_select_save_data.h"
#include "game/gacha/gacha_save_data.h"
#include "game/missions/beginners_button.h"
#include "game/screen.h"
#include "game/tutorial/tutorial_navigator.h"
#include "game/shop/music_shop_save_data.h"
#include "game/shop/shop_save_data.h"
#include "game/ui/widgets/number_badge.h"

namespace Game {

REGISTER(HomeAndMenuButtons, _liveButton, _missionButton, _unitButton, _gachaButton, _exchangeShopButton,
         _diamondShopButton, _liveNewBadge, _missionBadge, _gachaNewBadge, _gachaFreeIcon, _exchangeShopNewBadge,
         _exchangeShowNewMusicIcon, _diamondShopNewBadge);

Observable<> HomeAndMenuButtons::OnPushLiveButton() const { return AddSE(_liveButton->OnClick()); }
Observable<> HomeAndMenuButtons::OnPushMissionButton() const { return AddSE(_missionButton->OnClick()); }
Observable<> HomeAndMenuButtons::OnPushUnitButton() const { return AddSE(_unitButton->OnClick()); }
Observable<> HomeAndMenuButtons::OnPushGachaButton() const { return AddSE(_gachaButton->OnClick()); }
Observable<> HomeAndMenuButtons::OnPushExchangeShopButton() const { return AddSE(_exchangeShopButton->OnClick()); }
Observable<> HomeAndMenuButtons::OnPushDiamondShopButton() const { return AddSE(_diamondShopButton->OnClick()); }

void HomeAndMenuButtons::SetBadge() {
  _liveNewBadge->SetActive(Player::HasNotification(NotificationType::Event) ||
                           Player::HasNotification(NotificationType::Quest) ||
                           TowerSelectSaveData::Load()->AnyUnchecked());
  _missionBadge->SetUp(NotificationType::Mission);
  _gachaNewBadge->SetActive(GachaSaveData::Load()->HasNewGacha());
  _gachaFreeIcon->SetActive(Player::HasNotification(NotificationType::FreeGacha));
  _exchangeShopNewBadge->SetActive(ExchangeShopListSaveData::Load()->AnyUnchecked());
  _exchangeShowNewMusicIcon->SetActive(MusicShopSaveData::Load()->AnyUnchecked());
  _diamondShopNewBadge->SetActive(DiamondShopSaveData::Load()->HasNewProductItem());
}

void HomeAndMenuButtons::ShowTutorialNavigator() {
  const TutorialPhase phase = Player::Data()->TutorialPhase;
  if (phase == TutorialPhase::FinishAssistOption || phase == TutorialPhase::FinishGacha) PointAt(_unitButton);
  if (phase != TutorialPhase::FinishCardUpgrade) return;
  if (BeginnersButton::TutorialProgress == TutorialBeginnersMissionProgress::None) PointAt(_missionButton);
  if (BeginnersButton::TutorialProgress == TutorialBeginnersMissionProgress::NextGacha) PointAt(_gachaButton);
}

void HomeAndMenuButtons::PointAt(const Ref<Button>& target) {
  for (const auto& button : {_liveButton, _missionButton, _unitButton, _gachaButton, _exchangeShopButton}) {
    button->SetInteractable(button == target);
  }
  TutorialNavigator::Show(target);
}

}  // namespace Game
