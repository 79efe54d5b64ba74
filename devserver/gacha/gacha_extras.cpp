/*
 * Keeps, for each account, the lucky roulette prizes won per gacha and the draws whose share
 * cash-back can still be claimed. SpinLuckyRoulette adds a prize id under the gacha, and
 * UseLuckyRoulettePrizes later turns the collected ids into rate effects and granted stock and
 * empties the list. OfferShareCashBack opens a claim under a draw's log id, which the two
 * cash-back handlers close through PayShareCashBack. A queue filled by the `gacha-prize` command
 * can decide where a wheel stops in place of chance.
 */
#include "devserver/gacha/gacha_extras.h"

#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/gacha/draw_chance.h"
#include "devserver/home/present_box.h"
#include "engine/core/format.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/gacha/gacha_table_masters.h"
#include "game/masters/items/stock_master.h"

namespace DevServer {
namespace {

/// The lucky roulettes' prizes won so far, by gacha id, and the draws that may still be shared for a cash-back.
struct GachaExtrasRecord : RefCounted {
  Map<int, Array<int>> RoulettePrizes;
  Array<std::int64_t> CashBackLogIds;  // Draws whose cash-back is open.
  Array<std::int64_t> PaidLogIds;      // And those already paid.
  // Entry i belongs to entry i of CashBackLogIds, so the two arrays must be added to and removed
  // from together.
  Array<int> CashBackDrawIds;          // The option of each open one, beside it.
  RECORD(GachaExtrasRecord, RoulettePrizes, CashBackLogIds, PaidLogIds, CashBackDrawIds);
};
DEFINE_RECORD(GachaExtrasRecord);

// One queue for the whole process, not for an account: whichever wheel turns next takes the front
// entry.
Array<int>& NamedNextPrizes() {
  static Array<int> prizes;
  return prizes;
}

}  // namespace

std::optional<int> TakeNamedPrize(const Array<int>& prizes) {
  if (NamedNextPrizes().IsEmpty()) return std::nullopt;
  // With prizes {11, 12, 13}, a named 12 gives index 1, while a named 99 is dropped from the queue
  // and gives none.
  const int index = prizes.IndexOf(NamedNextPrizes().RemoveFirst());
  return index >= 0 ? std::optional(index) : std::nullopt;
}

bool HasLuckyRoulette(const Ref<GachaMaster>& gacha) {
  return gacha->GetDraws().Any([](const Ref<GachaDrawMaster>& draw) { return !draw->RouletteTargets().IsEmpty(); });
}

void SpinLuckyRoulette(const Account& account, const Ref<GachaDrawMaster>& draw, GachaResponse& answer) {
  const auto targets = draw->RouletteTargets();
  if (targets.IsEmpty()) return;
  // Weights for every prize, or else even chances.
  std::vector<std::int64_t> weights;
  // The rates count only when there is exactly one per prize. Three prizes with two rates get
  // weight 1 each.
  for (int index = 0; index < targets.Count(); ++index)
    weights.push_back(draw->RouletteRates.Count() == targets.Count() ? draw->RouletteRates[index] : 1);
  std::int64_t total = 0;
  // Negative weights count as zero here and in the walk below. Both must clamp alike, or the walk
  // could run past the last prize.
  for (const auto weight : weights) total += std::max<std::int64_t>(0, weight);
  // Also keeps the modulo below from dividing by zero.
  Require(total > 0, ApiStatusCode::DataError);
  int hit = 0;
  if (const auto named =
          TakeNamedPrize(targets.Select([](const Ref<GachaRouletteMaster>& target) { return target->Id; }))) {
    hit = *named;
  } else {
    // Weights 50, 30 and 20 make a total of 100. A roll of 65 passes the first prize, leaving 15,
    // which is below 30, so the second prize is hit. A prize of weight zero is stepped over, and
    // can be won only by being named.
    std::int64_t roll = static_cast<std::int64_t>(DrawChance().NextBits() % static_cast<std::uint64_t>(total));
    while (roll >= std::max<std::int64_t>(0, weights[hit])) roll -= std::max<std::int64_t>(0, weights[hit++]);
  }
  account.Get<GachaExtrasRecord>()->RoulettePrizes.GetOrAdd(draw->Gacha()->Id).Add(targets[hit]->Id);
  answer.RouletteId = targets[hit]->Id;
}

RouletteEffects UseLuckyRoulettePrizes(const Account& account, const Ref<GachaMaster>& gacha) {
  RouletteEffects effects;
  auto& prizes = account.Get<GachaExtrasRecord>()->RoulettePrizes;
  for (const int id : prizes.GetValueOrDefault(gacha->Id)) {
    const auto prize = GachaRouletteMaster::Get(id);
    switch (prize->Type) {
      // The value is a factor, and several prizes multiply: from 100, values of 2 and 3 give 600.
      case GachaRouletteType::PickUpUp: effects.PickUpPercent *= prize->EffectValue; break;
      case GachaRouletteType::RarityUp: {
        const auto lift = New<FesGachaBuffEffectMaster>();
        lift->EffectType = FesGachaBuffEffectType::RarityUp;
        // Targets and amounts are filled side by side, one amount per rarity. A value of 2 becomes
        // 200 percent.
        for (const int rarity : {4, 6, 7}) {
          lift->Targets.Add(rarity);
          lift->EffectAmounts.Add(prize->EffectValue * 100);
        }
        effects.RarityUps.Add(lift);
        break;
      }
      case GachaRouletteType::StockPresent:
        Grant(account, RewardCategory::Stock, prize->TargetId, prize->EffectValue);
        break;
    }
  }
  // Once emptied, a second call returns neutral effects and grants nothing. Whoever wants to show
  // the prizes must read LuckyRoulettePrizes before this.
  prizes.Remove(gacha->Id);
  return effects;
}

Array<int> LuckyRoulettePrizes(const Account& account, int gachaId) {
  return account.Get<GachaExtrasRecord>()->RoulettePrizes.GetValueOrDefault(gachaId);
}

void OfferShareCashBack(const Account& account, std::int64_t logId, const Ref<GachaDrawMaster>& draw) {
  // An option without a cash-back leaves no entry, so claiming such a draw ends in BadRequest.
  if (draw->ShareCashBackStockId < 1 || draw->ShareCashBackPerStockCount <= 0) return;
  const auto record = account.Get<GachaExtrasRecord>();
  record->CashBackLogIds.Add(logId);
  record->CashBackDrawIds.Add(draw->Id);
}

namespace {

/// Pays a draw's share cash-back into the present box, once: a second claim is answered without it. A log id that
/// is no cash-back draw of this player's is refused.
Ref<CashBackResponse> PayShareCashBack(Call& call, std::int64_t gachaLogId) {
  const Account me = call.Me();
  const auto record = me.Get<GachaExtrasRecord>();
  const auto answer = New<CashBackResponse>();
  // Must come before the search among the open draws: a paid id is no longer there and would be
  // refused instead of answered.
  if (record->PaidLogIds.Contains(gachaLogId)) return answer;
  const int index = record->CashBackLogIds.IndexOf(gachaLogId);
  Require(index >= 0, ApiStatusCode::BadRequest);
  const auto draw = GachaDrawMaster::Get(record->CashBackDrawIds[index]);
  record->CashBackLogIds.RemoveAt(index);
  record->CashBackDrawIds.RemoveAt(index);
  record->PaidLogIds.Add(gachaLogId);
  SendPresent(me, Reward::Create(RewardCategory::Stock, draw->ShareCashBackStockId, draw->ShareCashBackPerStockCount),
              Format("{0}の結果シェアキャンペーンです", draw->Gacha()->Name));
  answer->IsSuccess = true;
  answer->CashBackAmount = draw->ShareCashBackPerStockCount;
  return answer;
}

}  // namespace

CONTROL_COMMAND(NameNextPrizes,
                "gacha-prize [PRIZE_ID...] (the prizes that the next wheels stop on, a lucky "
                "roulette's or a festival roulette's; a wheel that lacks its named prize turns by chance)") {
  // Ids join those still waiting, and the reply counts the whole queue: two left over and three
  // new ones answer "5 named".
  for (const auto& id : arguments) NamedNextPrizes().Add(ParseInt(id));
  return Format("{0} named", NamedNextPrizes().Count());
}

HANDLE(IGachaService, CashBackAndResultAsync, std::int64_t gachaLogId) { return PayShareCashBack(call, gachaLogId); }

/// The same payment, answered only with whether it was made.
HANDLE(IGachaService, CashBackAsync, std::int64_t gachaLogId) { return PayShareCashBack(call, gachaLogId)->IsSuccess; }

}  // namespace DevServer
