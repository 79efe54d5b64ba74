#pragma once

#include "game/masters/cards/card_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/gacha/gacha_table_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/master.h"
#include "shared/enums/gacha_enums.h"

namespace Game {

class SimplePopup;

/// One card of a draw table with its weight among the others.
struct WeightedCard {
  Ref<CardMaster> Card;
  int Weight = 0;
};

/// The text that scrolls on a gacha's top screen.
struct GachaSummaryWordMaster : MasterBase<int, GachaSummaryWordMaster> {
  int Id = 0;
  NullableString Text;
  MASTER(GachaSummaryWordMaster, (Id), Id, Text);
};

/// The explanation in a gacha's detail popup.
struct GachaExplanationWordMaster : MasterBase<int, GachaExplanationWordMaster> {
  int Id = 0;
  NullableString Text;
  MASTER(GachaExplanationWordMaster, (Id), Id, Text);
};

/// The notes in a gacha's detail popup.
struct GachaNotesWordMaster : MasterBase<int, GachaNotesWordMaster> {
  int Id = 0;
  NullableString Text;
  MASTER(GachaNotesWordMaster, (Id), Id, Text);
};

/// An extra draw earned by filling a gauge.
struct GachaBonusMaster : MasterBase<std::tuple<int, bool>, GachaBonusMaster> {
  int GachaId = 0;
  bool IsMain = false;
  int MaxValue = 0;  ///< The gauge value that earns it; 0 for no bonus.
  MASTER_REFERENCE(GachaTableRateMaster, TableRate);
  Array<int> TableIds;
  NullableString Text;
  MASTER(GachaBonusMaster, (GachaId, IsMain), GachaId, IsMain, MaxValue, TableRatePrimaryKey, TableIds, Text);
};

/// One gacha.
struct GachaMaster : MasterBase<int, GachaMaster>, ITermMaster<GachaMaster> {
  int Id = 0;
  NullableString Name;
  MASTER_REFERENCES(GachaTableRateMaster, TableRates);
  Array<int> TableIds;  ///< The draw table of each slot of the rate tables.
  MASTER_REFERENCES(CardMaster, PickUpCards);
  NullableString GachaTypeName;
  MASTER_OPTIONAL_REFERENCE(GachaSummaryWordMaster, Summary);
  bool HasSpecificBg = false;
  DateTime StartDate;
  DateTime EndDate;
  MASTER_OPTIONAL_REFERENCE(GachaExplanationWordMaster, Detail);
  MASTER_OPTIONAL_REFERENCE(GachaNotesWordMaster, Note);
  int LoginTriggerMinutes = 0;
  bool ShowHomeAnimation = false;
  bool HasPickUpDuplicateBonus = false;
  int GachaCardAttribute = 0;  ///< The bits that a card needs to be among the other cards.
  int AscendingSortId = 0;
  GachaCategory Category{};
  int SelectBonusMaxValue = 0;  ///< 0 for no such gauge.
  MASTER_REFERENCES(CardMaster, SelectBonusCards);
  MASTER_REFERENCES(RewardMaster, SelectBonusRewards);
  Array<int> PickUpDuplicateBonusStockIds;
  Array<int> PickUpDuplicateBonusStockAmounts;
  GachaType Type{};
  int StepLoopCount = 0;  ///< 0 for no limit.
  MASTER_REFERENCES(CardMaster, HomeAnimationCards);
  DateTime OtherCardDate;  ///< Later cards are not offered; unset for `StartDate`.
  bool PickUpLevelMax = false;
  int ShareCashBackRate = 0;
  int RandomBonusMaxValue = 0;  ///< 0 for no such gauge.
  int RandomBonusStockId = 0;
  MASTER(GachaMaster, (Id), Id, Name, TableRatesPrimaryKey, TableIds, PickUpCardsPrimaryKey, GachaTypeName,
         SummaryPrimaryKey, HasSpecificBg, StartDate, EndDate, DetailPrimaryKey, NotePrimaryKey, LoginTriggerMinutes,
         ShowHomeAnimation, HasPickUpDuplicateBonus, GachaCardAttribute, AscendingSortId, Category, SelectBonusMaxValue,
         SelectBonusCardsPrimaryKey, SelectBonusRewardsPrimaryKey, PickUpDuplicateBonusStockIds,
         PickUpDuplicateBonusStockAmounts, Type, StepLoopCount, HomeAnimationCardsPrimaryKey, OtherCardDate,
         PickUpLevelMax, ShareCashBackRate, RandomBonusMaxValue, RandomBonusStockId);

  /// What a gacha without a bonus answers with: every member is zero.
  static const Ref<GachaBonusMaster>& EmptyBonus();
  Ref<GachaBonusMaster> MainBonus() const { return GachaBonusMaster::GetOrDefault({Id, true}, EmptyBonus()); }
  Ref<GachaBonusMaster> SubBonus() const { return GachaBonusMaster::GetOrDefault({Id, false}, EmptyBonus()); }

  bool IsTutorial() const { return Category == GachaCategory::Tutorial; }
  /// Whether the player has yet to look at it. Defined with `GachaSaveData`.
  bool IsNew() const;
  Array<Ref<GachaDrawMaster>> GetDraws() const;
  /// Fills placeholders such as "{GachaName}" and "{PickupNames}". One that has nothing to say stays as it is.
  std::string ConvertGachaWording(std::string text) const;
  /// The campaign's picture in a popup, which the caller shows.
  Task<Ref<SimplePopup>> CreateCampaignPopupAsync() const;

  static Array<Ref<GachaTableMaster>> GetTables(int tableId);
  /// The cards of a rarity that the gacha offers without naming them in `rows`.
  Array<Ref<CardMaster>> GetOtherCards(const Array<Ref<GachaTableMaster>>& rows, int rarityId) const;
  /// The cards of one slot. What a multiplier adds to the pick-ups is taken from the other cards.
  Array<WeightedCard> GetTable(int tableId, int rarityId, int pickUpMultiplier = 1) const;
  /// The cards of a guaranteed slot: those not owned, or all of them once all are owned.
  Array<WeightedCard> GetTable(int tableId, int rarityId, const Array<Ref<CardMaster>>& ownedCards) const;
  static int GetPickUpMultiplier(const Array<Ref<GachaRouletteMaster>>& roulettes, int slotIndex);
  /// Whether a draw can give the card; bonus draws do not count.
  bool IsCardAvailable(const Ref<CardMaster>& card) const;
  /// A random few of the best permanent cards that are not pick-ups.
  Array<Ref<CardMaster>> GetRandomMaxRarityOtherCards() const;

  static std::string GachaBannerUrl(int id);
  TextureTask GetLogoTextureAsync() const { return LoadMasterTexture(GachaBannerUrl(Id)); }
  static std::string FesRouletteBannerUrl(int id);
  TextureTask GetFesRouletteBannerAsync() const { return LoadMasterTexture(FesRouletteBannerUrl(Id)); }
  std::string GetCampaignImagePath() const;
};

/// One draw button of a gacha.
struct GachaDrawMaster : MasterBase<int, GachaDrawMaster> {
  int Id = 0;
  MASTER_REFERENCE(GachaMaster, Gacha);
  Array<int> DrawAmounts;  ///< Their sum is the number of cards.
  MASTER_REFERENCE(StockMaster, Stock);
  int StockAmount = 0;
  int DrawLimit = 0;  ///< 0 for no limit.
  bool IsResetLimitEveryday = false;
  MASTER_REFERENCES(GachaRouletteMaster, RouletteTargets);
  Array<int> RouletteRates;
  Array<int> BonusStockIds;
  Array<int> BonusStockAmounts;
  int ShareCashBackStockId = 0;  ///< Paid back for sharing the result; 0 for nothing.
  int ShareCashBackPerStockCount = 0;
  MASTER(GachaDrawMaster, (Id), Id, GachaPrimaryKey, DrawAmounts, StockPrimaryKey, StockAmount, DrawLimit,
         IsResetLimitEveryday, RouletteTargetsPrimaryKey, RouletteRates, BonusStockIds, BonusStockAmounts,
         ShareCashBackStockId, ShareCashBackPerStockCount);
};

/// The cost of starting an audition over. Without a row it is free.
struct AuditionGachaResetMaster : MasterBase<int, AuditionGachaResetMaster> {
  MASTER_REFERENCE(GachaDrawMaster, GachaDraw);
  MASTER_REFERENCE(StockMaster, Stock);
  int StockAmount = 0;
  MASTER(AuditionGachaResetMaster, (GachaDrawPrimaryKey), GachaDrawPrimaryKey, StockPrimaryKey, StockAmount);
};

}  // namespace Game
