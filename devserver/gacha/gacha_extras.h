#pragma once

#include "devserver/frame/account.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "shared/services/gacha_service.h"

namespace DevServer {

/// What a lucky roulette's prizes do to the draw of the gacha's last step.
struct RouletteEffects {
  Array<Ref<FesGachaBuffEffectMaster>> RarityUps;  ///< As the festival's rate lifts: percentages of the slots' rates.
  int PickUpPercent = 100;                         ///< What the pick-up cards' weights are scaled to.
};

/// The index in `prizes`, a wheel's, of the next prize that a journey has named (`gacha-prize`), which is used up
/// either way: none when none is named or the wheel lacks it, and then the wheel turns by chance.
std::optional<int> TakeNamedPrize(const Array<int>& prizes);

/// Whether any option of the gacha turns the lucky roulette.
bool HasLuckyRoulette(const Ref<GachaMaster>& gacha);
/// A step with a wheel wins one of its prizes by the option's weights, kept for the last step, and answered as
/// `RouletteId`.
void SpinLuckyRoulette(const Account& account, const Ref<GachaDrawMaster>& draw, GachaResponse& answer);
/// The last step uses every prize won: it gets their effects and their presents, and the wheel starts over.
RouletteEffects UseLuckyRoulettePrizes(const Account& account, const Ref<GachaMaster>& gacha);
/// The prizes won towards the last step, in step order.
Array<int> LuckyRoulettePrizes(const Account& account, int gachaId);

/// A draw whose option pays a share cash-back can claim it once, by its log id.
void OfferShareCashBack(const Account& account, std::int64_t logId, const Ref<GachaDrawMaster>& draw);

}  // namespace DevServer
