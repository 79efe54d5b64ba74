/*
 * Fills the popups that announce a rank, list the login bonus of each rank, and sum up the
 * player's points. The first and the last both open the bonus table through one helper, and the
 * first also leads on to the last. Each sets its content and adds its close button before it calls
 * the base `ShowAsync`, so nothing is left to fill in once the popup opens.
 */
#include "game/scaffold/mileage/mileage_popups.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/mileage_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/mileage/mileage_helper.h"
#include "game/scaffold/mileage/mileage_views.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/helpers/enum_helper.h"
#include "pumice/popup/elements.h"

namespace Game {

namespace {

// The rank is captured by value because the click comes after this call has returned.
void OpenRewardTableOnClick(const Ref<Button>& button, MileageRank rank) {
  SetShowPopup<MileageRewardConfirmPopup>(AddSE(button->OnClick()),
                                          [rank](auto popup) { return popup->ShowAsync(rank); });
}

}  // namespace

REGISTER(MileageRankPopup, _message, _commonView, _headerText, _rewardConfirmButton);
REGISTER(MileageRewardConfirmPopup, _viewBase);
REGISTER(MileageTopPopup, _mileageTips, _sdChara, _userName, _point, _thisMonth, _nextMonth, _rewardConfirmButton,
         _gauge);

Task<> MileageRankPopup::ShowCurrentMonthRankAsync(MileageRank rank) {
  SetTitle(GameText::MileageRank);
  return RenderAsync(rank, /*isPeriod=*/true);
}

Task<> MileageRankPopup::ShowNextMonthRankAsync(int point) {
  SetTitle(GameText::MileageRankUp);
  _message->SetText(GameText::NextMonthMileageRank);
  // The caller passes points, not a rank; the master data turns them into the rank they earn.
  return RenderAsync(MileageMaster::Get(point)->Rank, /*isPeriod=*/false);
}

Task<> MileageRankPopup::RenderAsync(MileageRank rank, bool isPeriod) {
  _commonView->Render(rank, isPeriod);
  // The text in the layout is its own format and loses `{0}` here, so a popup is rendered once.
  _headerText->SetText(Format(_headerText->GetText(), EnumHelper::GetName(rank)));
  OpenRewardTableOnClick(_rewardConfirmButton, rank);
  co_await AddCloseButtonAsync();
  // This is a close button as well, so one press ends this popup and opens the mileage one.
  const auto toMileage = co_await AddCloseButtonAsync(GameText::ToMileage, /*isPrimary=*/true);
  SetShowPopup<MileageTopPopup>(toMileage->OnClick());
  co_await Base::ShowAsync();
}

Task<> MileageRewardConfirmPopup::ShowAsync(MileageRank emphasised) {
  SetTitle(GameText::MileageLoginBonus);
  for (const MileageRank rank : EnumHelper::GetValues<MileageRank>().Reversed()) {
    const Ref<MileageCommonView> row = InstantiateBeside(_viewBase);
    row->Render(rank, /*isPeriod=*/true);
    row->GetTransform()->GetChild(0)->SetActive(rank == emphasised);
  }
  // The template carries no rank, so it is hidden once every row has been copied from it.
  _viewBase->SetActive(false);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

Task<> MileageTopPopup::ShowAsync() {
  SetTitle(GameText::MileageRank);
  // A refused request fails the task here, before the popup has opened.
  const Ref<MileageStatus> status = co_await MileageHelper::GetMileageStatusAsync();
  _userName->SetText(Player::Profile().Nickname());
  SetInt(_point, status->Point);
  _thisMonth->Render(status->Rank, /*isPeriod=*/true);
  // This month's rank comes from the server's answer, while next month's is worked out from the
  // points gathered so far.
  _nextMonth->Render(MileageMaster::Get(status->Point)->Rank, /*isPeriod=*/false);
  _gauge->SetData(status->Point);

  AddSE(_mileageTips->OnClick()).Subscribe(this, [] {
    return TipsPopUp::ShowAsync(GameText::WhatIsMileage, "ondemand/tips/Mileage_{0:00}.jpg");
  });
  OpenRewardTableOnClick(_rewardConfirmButton, status->Rank);
  co_await BindAsync(Player::Profile().GetProfileDisplayCard()->LoadSDImageAsync(Card::SDPose::Normal, /*isDj=*/false), _sdChara);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
