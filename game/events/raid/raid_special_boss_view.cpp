/*
 * Fills the special boss's banner from a boss record and its master row. The reward comes from a
 * lookup through two more master tables, and the reward's icon and the banner picture arrive
 * later, because their loads are not awaited.
 */
#include "game/events/raid/raid_special_boss_view.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/gauge.h"

namespace Game {

REGISTER(RaidSpecialBossView, _bossHPGauge, _bossBannerImage, _hpPercentBeforePoint, _bossNumberText, _rewardIcon,
         _rewardHonorIcon, _rewardNameText);

// Goes from boss to bonus to detail: the boss's id is matched with AggregationId, then the bonus
// row's Id with the detail's BonusId. A miss at either step gives null, so callers must test the
// result.
Ref<Reward> RaidSpecialBossView::DefeatRewardOf(int bossId) {
  const auto fall =
      RaidBossHpBonusMaster::FirstOrDefault([&](const auto& row) { return row->AggregationId == bossId && row->Hp == 0; });
  if (!fall) return nullptr;
  const auto detail =
      RaidBossHpBonusDetailMaster::FirstOrDefault([&](const auto& row) { return row->BonusId == fall->Id; });
  return detail ? detail->ToReward() : nullptr;
}

void RaidSpecialBossView::Initialize(const Ref<RaidBossInfo>& boss) {
  const auto row = boss->Master();
  const auto current = static_cast<float>(boss->CurrentHp());
  _bossHPGauge->Initialize(boss);
  _bossHPGauge->SetFillAmount(row->GetHpRate(current));
  _bossNumberText->SetText(GameText::RaidBossNoWithFormat.Format(boss->Number));
  _hpPercentBeforePoint->SetText(row->GetHpPercentageString(current));

  const auto reward = DefeatRewardOf(boss->BossId);
  const bool isHonor = reward && reward->Category == RewardCategory::Honor;
  _rewardHonorIcon->SetActive(isHonor);
  _rewardIcon->SetActive(reward && !isHonor);
  // Just one of the two icons is active, and the same choice picks which one loads. Without a
  // reward both stay hidden.
  if (reward) (isHonor ? _rewardHonorIcon : _rewardIcon)->SetIconAsync(reward).Forget();
  _rewardNameText->SetText(reward ? reward->NameAndNum() : "");
  BindAsync(row->GetRoomBannerTextureAsync(), _bossBannerImage).Forget();
}

}  // namespace Game
