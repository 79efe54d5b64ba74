#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "game/masters/master.h"
#include "shared/enums/gacha_enums.h"

namespace Game {

/// One effect of a festival prize.
struct FesGachaBuffEffectMaster : MasterBase<int, FesGachaBuffEffectMaster> {
  int Id = 0;
  FesGachaBuffEffectType EffectType{};
  Array<int> Targets;        ///< For RarityUp, rarities.
  Array<int> EffectAmounts;  ///< For RarityUp, the percentage that each of their rates is scaled to.
  MASTER(FesGachaBuffEffectMaster, (Id), Id, EffectType, Targets, EffectAmounts);
};

/// One sector of a festival roulette.
struct FesGachaBuffLotteryMaster : MasterBase<int, FesGachaBuffLotteryMaster> {
  int Id = 0;
  int Rate = 0;
  MASTER_REFERENCES(FesGachaBuffEffectMaster, Effects);
  NullableString Name;
  bool HasPrizeEffect = false;
  MASTER(FesGachaBuffLotteryMaster, (Id), Id, Rate, EffectsPrimaryKey, Name, HasPrizeEffect);
};

/// A mark on a festival gacha's gauge at which a roulette spins.
struct FesGachaBuffTriggerMaster : MasterBase<int, FesGachaBuffTriggerMaster> {
  int Id = 0;
  MASTER_REFERENCE(GachaMaster, TargetGacha);
  NullableString Name;
  MASTER_REFERENCES(FesGachaBuffLotteryMaster, Lotteries);
  int TriggerAmount = 0;  ///< 0 for every draw.
  bool IsSpecialTrigger = false;
  MASTER(FesGachaBuffTriggerMaster, (Id), Id, TargetGachaPrimaryKey, Name, LotteriesPrimaryKey, TriggerAmount,
         IsSpecialTrigger);

  static Array<Ref<FesGachaBuffTriggerMaster>> GetTriggers(const Ref<GachaMaster>& gacha);
  /// The length of the gauge; 0 for other kinds of gacha.
  static int GetGaugeMaxValue(const Ref<GachaMaster>& gacha);
  /// The roulette that the next draw brings, or empty.
  static Ref<FesGachaBuffTriggerMaster> GetNextTrigger(const Ref<GachaMaster>& gacha, int gaugeAmount);

  std::string GetDiskTexturePath() const;
  TextureTask GetDiskTextureAsync() const { return LoadMasterTexture(GetDiskTexturePath()); }
  std::string GetRewardsTexturePath() const;
  TextureTask GetRewardsTextureAsync() const { return LoadMasterTexture(GetRewardsTexturePath()); }
};

/// What one draw adds to the festival gauge.
struct FesGachaPointGainMaster : MasterBase<int, FesGachaPointGainMaster> {
  int Id = 0;
  MASTER_REFERENCE(GachaDrawMaster, TargetDraws);
  int GainAmount = 0;
  MASTER(FesGachaPointGainMaster, (Id), Id, TargetDrawsPrimaryKey, GainAmount);
};

}  // namespace Game
