#pragma once

#include "game/masters/master.h"
#include "shared/enums/gacha_enums.h"

namespace Game {

/// One weighted entry of a draw table.
struct GachaTableMaster : MasterBase<int, GachaTableMaster> {
  int Id = 0;
  int TableId = 0;
  int CardId = 0;  ///< A pick-up, or 0 for all other cards of the slot together.
  int Rate = 0;
  MASTER(GachaTableMaster, (Id), Id, TableId, CardId, Rate);
};

/// How one drawn card divides into slots, each with a rate and a rarity.
struct GachaTableRateMaster : MasterBase<int, GachaTableRateMaster> {
  int Id = 0;
  Array<int> Rates;
  Array<int> RarityIds;  ///< As `RarityMaster::GachaTableId` gives them.
  NullableString TabName;
  NullableString Description;
  MASTER(GachaTableRateMaster, (Id), Id, Rates, RarityIds, TabName, Description);

  /// The rates after the rarity prizes among `roulettes`. The likeliest other slots pay for the increase.
  Array<int> GetModifiedRates(const Array<Ref<GachaRouletteMaster>>& roulettes) const;
  /// The rates after festival buffs. The lowest rarities that no buff names pay for the increase.
  Array<int> GetFesBuffedRates(const Array<Ref<FesGachaBuffEffectMaster>>& effects) const;
};

/// One prize of the roulette that a draw can spin.
struct GachaRouletteMaster : MasterBase<int, GachaRouletteMaster> {
  int Id = 0;
  GachaRouletteType Type{};
  int TargetId = 0;     ///< A slot (-1 for all), or the stock of a present.
  int EffectValue = 0;  ///< A multiplier, or the amount of a present.
  int DrawLimit = 0;
  MASTER(GachaRouletteMaster, (Id), Id, Type, TargetId, EffectValue, DrawLimit);

  bool IsStock() const { return Type == GachaRouletteType::StockPresent; }
  std::string GetName() const;
  std::string GetDescription(int totalSteps) const;
};

}  // namespace Game
