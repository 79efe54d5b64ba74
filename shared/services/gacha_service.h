#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/card.h"
#include "shared/objects/inventory.h"
#include "shared/objects/reward.h"

namespace Shared {

/// What became of a drawn card: new, kept as a duplicate, turned into stack stock, or nothing.
ENUM(GachaCardStatus, int, NewCard, AddDuplicate, RoyalStock, DuplicateNone);

/// The player's progress in an audition gacha.
struct GachaAuditionCount : RefCounted {
  int LimitCount = 0;     // Cycles completed.
  int AuditionCount = 0;  // Draws in this cycle.
  RECORD(GachaAuditionCount, LimitCount, AuditionCount);
};

/// The player's state in all gachas. Maps are by gacha id unless noted, and a missing entry counts as 0.
struct GachaStatus : RefCounted {
  Map<int, int> BonusCounts;
  Map<int, int> LimitCounts;  // Draws so far, by draw option id.
  Map<int, DateTime> OverrideEndDate;
  Map<int, int> SelectBonusCounts;
  Map<int, Array<int>> RouletteIds;  // The prizes hit so far.
  Map<int, Ref<GachaAuditionCount>> AuditionCounts;
  Map<int, int> RandomBonusCounts;
  Map<int, int> FesGachaGaugeAmounts;
  RECORD(GachaStatus, BonusCounts, LimitCounts, OverrideEndDate, SelectBonusCounts, RouletteIds, AuditionCounts,
         RandomBonusCounts, FesGachaGaugeAmounts);
};

/// A drawn card and what became of it.
struct GachaCard : RefCounted {
  int CardId = 0;
  GachaCardStatus Status{};
  RECORD(GachaCard, CardId, Status);
};

/// The outcome of a draw. Counts and gauges are as they stand afterwards.
struct GachaResponse : RefCounted {
  Array<Ref<GachaCard>> DrawCards;
  Array<Ref<Card>> Cards;  // Created or changed.
  Map<int, int> Stocks;    // Stock id to new amount.
  int LimitCount = 0;
  int BonusCount = 0;
  int SelectBonusCount = 0;
  Array<Ref<Reward>> PickupMemberDuplicateBonuses;
  int RouletteId = 0;
  Array<Array<Ref<GachaCard>>> AuditionCards;  // The candidate groups.
  Map<int, int> DuplicateCards;                // Card id to count.
  std::int64_t LogId = 0;                      // The key of the share cash-back.
  int RandomBonusCount = 0;
  int RandomBonusId = 0;
  int FesTriggerId = 0;
  int FesLotteryId = 0;
  int FesGachaGaugeAmount = 0;
  RECORD(GachaResponse, DrawCards, Cards, Stocks, LimitCount, BonusCount, SelectBonusCount,
         PickupMemberDuplicateBonuses, RouletteId, AuditionCards, DuplicateCards, LogId, RandomBonusCount,
         RandomBonusId, FesTriggerId, FesLotteryId, FesGachaGaugeAmount);
};

/// The outcome of taking a select bonus.
struct GachaSelectBonusResponse : RefCounted {
  int SelectBonusCount = 0;
  Ref<Shared::Inventory> Inventory;
  RECORD(GachaSelectBonusResponse, SelectBonusCount, Inventory);
};

/// What sharing a draw earned.
struct CashBackResponse : RefCounted {
  bool IsSuccess = false;
  int CashBackAmount = 0;
  RECORD(CashBackResponse, IsSuccess, CashBackAmount);
};

/// Draws, select bonuses and auditions.
struct IGachaService : Service<IGachaService> {
  OPERATION(GetStatusAsync, Ref<GachaStatus>());
  MARKED_OPERATION(UseRequestToken, DrawGachaAsync, Ref<GachaResponse>(int gachaDrawId, int drawCount));
  /// Takes either a card or a reward.
  MARKED_OPERATION(UseRequestToken, SelectBonusAsync,
                   Ref<GachaSelectBonusResponse>(int gachaId, std::optional<int> selectedCardId,
                                                 std::optional<int> selectedRewardId));
  OPERATION(GetAuditionCardsAsync, Array<Array<Ref<GachaCard>>>(int gachaDrawId));
  MARKED_OPERATION(UseRequestToken, SelectAuditionAsync, Ref<GachaResponse>(int gachaDrawId, int sequence));
  MARKED_OPERATION(UseRequestToken, ResetAuditionAsync, Ref<Inventory>(int gachaDrawId));
  MARKED_OPERATION(UseRequestToken, CashBackAsync, bool(std::int64_t gachaLogId));
  MARKED_OPERATION(UseRequestToken, CashBackAndResultAsync, Ref<CashBackResponse>(std::int64_t gachaLogId));
};

}  // namespace Shared
