/*
 * Draws a rank's medal, period and login bonus, and the gauge towards the next rank.
 * `MileageCommonView` hands its rank to whichever parts the layout has. The gauge starts from a
 * point total instead and looks up both ranks itself, so its animation needs only to call
 * `SetData` with each counted value.
 */
#include "game/scaffold/mileage/mileage_views.h"

#include "game/app/extensions/text_extensions.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/items/mileage_master.h"
#include "game/masters/profile/login_bonus_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/mileage/mileage_helper.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/gauge.h"
#include "pumice/helpers/enum_helper.h"

namespace Game {

REGISTER(MileageRankIcon, _emblemImage, _rankName, _emblemColors);
REGISTER(MileageRewardView, _iconBase, _notFoundText);
REGISTER(MileageCommonView, _icon, _period, _reward);
REGISTER(MileageNextRankGauge, _nextRank, _nextRankName, _gauge, _remainNextPoint, _rankGauge, _rankMax,
         _increaseAmountText, _pointIncreaseAnimation);

void MileageRankIcon::SetRank(MileageRank rank) {
  _emblemImage->SetColor(_emblemColors[ToInt(rank)]);
  _rankName->SetText(EnumHelper::GetName(rank));
}

void MileageRewardView::Render(MileageRank rank) {
  const std::optional<LoginBonusType> type = ToLoginBonusType(rank);
  const auto days = LoginBonusItemMaster::Where([&](const auto& day) { return day->LoginBonus()->Type == type; });
  // Each matching day gets its own copy of the icon, showing the first of its rewards; with no
  // match only the text below appears.
  for (const auto& day : days) InstantiateBeside(_iconBase)->SetIconAsync(day->Rewards().First()->ToReward()).Forget();
  _iconBase->SetActive(false);
  _notFoundText->SetText(Format(_notFoundText->GetText(), EnumHelper::GetName(rank)));
  _notFoundText->SetActive(days.IsEmpty());
}

void MileageCommonView::Render(MileageRank rank, bool isPeriod) {
  if (_icon) _icon->SetRank(rank);
  if (_period) {
    // For an update on 1 July at 04:00, this month's rank runs to 07/01 03:59 and next month's
    // from 07/01 04:00, so the two periods do not share a minute.
    const DateTime moment = MileageHelper::GetUpdateDay().AddSeconds(isPeriod ? -1 : 0);
    const std::string suffix = isPeriod ? GameText::To : GameText::From;
    _period->SetText(moment.ToString("yyyy/MM/dd HH:mm") + " " + suffix);
  }
  if (_reward) _reward->Render(rank);
}

void MileageNextRankGauge::SetData(int point) {
  const Ref<MileageMaster> current = MileageMaster::Get(point);
  const bool isHighest = current->Rank == MileageRank::Platinum;
  _rankGauge->SetActive(!isHighest);
  _rankMax->SetActive(isHighest);
  // The highest rank has no successor, so the lookup of rank + 1 below must not be reached.
  if (isHighest) return;

  const Ref<MileageMaster> next = MileageMaster::Get(static_cast<MileageRank>(ToInt(current->Rank) + 1));
  _nextRank->SetRank(next->Rank);
  _nextRankName->SetText(EnumHelper::GetName(next->Rank));
  // Measured from the current rank's threshold: with thresholds 100 and 300, 150 points fill 50 of
  // 200 and leave 150 to go.
  _gauge->SetFillAmount(point - current->NeedMilePoint, next->NeedMilePoint - current->NeedMilePoint);
  SetInt(_remainNextPoint, next->NeedMilePoint - point);
}

// From 80 to 130 the label reads `+50` and the gauge counts through the points between. When the
// count passes a threshold, `SetData` moves on to the following rank and the fill begins again.
void MileageNextRankGauge::PlayGaugeAnimation(int before, int after) {
  _increaseAmountText->SetText(Format("+{0}", after - before));
  Tween::Sequence(this)
      .AppendInterval(0.5f)
      .AppendCallback([this] { _pointIncreaseAnimation->Restart(); })
      .Append(Tween::Count(this, before, after, 1, [this](int64_t point) { SetData(static_cast<int>(point)); }));
}

}  // namespace Game
