/*
 * Defines the master tables of the gacha with `DEFINE_MASTER`, passing after each row type the
 * members through which its rows reach other masters. Row types that keep plain ids are listed
 * without such members.
 */
#include "game/masters/gacha/box_gacha_master.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/gacha/gacha_table_masters.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(GachaSummaryWordMaster);
DEFINE_MASTER(GachaExplanationWordMaster);
DEFINE_MASTER(GachaNotesWordMaster);
DEFINE_MASTER(GachaBonusMaster, &Row::TableRate);
DEFINE_MASTER(GachaMaster, &Row::TableRates, &Row::PickUpCards, &Row::Summary, &Row::Detail, &Row::Note,
              &Row::SelectBonusCards, &Row::SelectBonusRewards, &Row::HomeAnimationCards);
DEFINE_MASTER(GachaDrawMaster, &Row::Gacha, &Row::Stock, &Row::RouletteTargets);
DEFINE_MASTER(AuditionGachaResetMaster, &Row::GachaDraw, &Row::Stock);
// `CardId` can be 0 for the other cards of a slot, and is held as a plain number.
DEFINE_MASTER(GachaTableMaster);
DEFINE_MASTER(GachaTableRateMaster);
// `TargetId` is a slot or a stock depending on `Type`, so `GetName` and `GetDescription` look up
// the stock themselves.
DEFINE_MASTER(GachaRouletteMaster);
DEFINE_MASTER(FesGachaBuffEffectMaster);
DEFINE_MASTER(FesGachaBuffLotteryMaster, &Row::Effects);
DEFINE_MASTER(FesGachaBuffTriggerMaster, &Row::TargetGacha, &Row::Lotteries);
DEFINE_MASTER(FesGachaPointGainMaster, &Row::TargetDraws);
DEFINE_MASTER(BoxGachaMaster, &Row::Stock, &Row::Card);
DEFINE_MASTER(BoxGachaTableMaster);

}  // namespace Game
