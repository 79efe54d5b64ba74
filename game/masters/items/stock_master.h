#pragma once

#include "game/masters/master.h"
#include "shared/enums/event_enums.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// One tab of the item list; the row 0 is no tab.
struct StockViewCategoryMaster : MasterBase<int, StockViewCategoryMaster> {
  int Id = 0;
  NullableString Name;
  MASTER(StockViewCategoryMaster, (Id), Id, Name);
};

/// Something that the player holds as a count: diamonds, coins, tickets, materials.
struct StockMaster : MasterBase<int, StockMaster>, ITermMaster<StockMaster> {
  int Id = 0;
  NullableString Name;
  StockCategory Category{};
  MASTER_REFERENCE(StockViewCategoryMaster, ViewCategory);
  NullableString Summary;
  int AttributeId = 0;
  int Rarity = 0;           ///< The card rarity that it serves; 0 for any.
  int Exp = 0;              ///< Given by one unit.
  int BuffCharacterId = 0;  ///< The character that it is bound to; 0 for none.
  int RecoveryAmount = 0;
  int ConsumeAmount = 0;  ///< Taken by a use that has no price of its own.
  int MaxAmount = 0;
  DateTime StartDate;
  DateTime EndDate;
  bool IsAppropriateSales = false;
  EventType ResetEventType{};
  MASTER(StockMaster, (Id), Id, Name, Category, ViewCategoryPrimaryKey, Summary, AttributeId, Rarity, Exp,
         BuffCharacterId, RecoveryAmount, ConsumeAmount, MaxAmount, StartDate, EndDate, IsAppropriateSales,
         ResetEventType);

  static constexpr int FreeDiamondId = 1;
  static constexpr int MasterPaidDiamondId = 2;  ///< Paid diamonds that are good on every platform.
  static constexpr int IOSPaidDiamondId = 3;
  static constexpr int AndPaidDiamondId = 4;
  static constexpr int OtherPaidDiamondId = 5;
  static constexpr int CoverMusicMedalId = 701;
  static constexpr int CoverOwnMusicMedalId = 702;
  static constexpr int InstMusicMedalId = 703;
  static constexpr int InstOwnMusicMedalId = 704;
  static constexpr int FirstAnnivAuditionGachaStockId = 904;
  static constexpr int AnnivAuditionGachaStockId_1_5th = 911;
  static constexpr int SpecialBingoCardId = 9812;
  static constexpr int CoinId = 9901;
  static constexpr int SoundShellId = 9902;
  static constexpr int SoundPearlId = 9903;
  static constexpr int CollaboOwnMusicMedalId = SoundPearlId;

  static const Array<int> DiamondIds;
  static const Array<int> PaidDiamondIds;
  static const Array<int> UserUsableDiamondIds;
  static const Array<int> AuditionGachaStockIds;

  /// The factors of an experience item on the character or rarity that it is made for.
  static constexpr int BuffExpMultiplier = 25;
  static constexpr int BuffSkillExpMultiplier = 5;

  static int GetPaidDiamondId(OS os);
  /// The stocks that a cost draws on once `stockId` itself is used up.
  static Array<int> GetNextConsumeIds(int stockId, OS os);
  static bool TryGetNextConsumeIds(int stockId, OS os, Array<int>& ids);
  /// How much the player can pay of a cost in this stock.
  int GetStockNumOnConsume() const;

  /// All paid diamonds look alike.
  int GetIconId() const { return PaidDiamondIds.Contains(Id) ? MasterPaidDiamondId : Id; }
  std::string GetTexturePath() const;
  TextureTask GetTextureAsync() const { return LoadMasterTexture(GetTexturePath()); }
  std::string GetFramelessIconPath() const;
  TextureTask GetFramelessIconAsync() const { return LoadMasterTexture(GetFramelessIconPath()); }
};

/// One weighted outcome of a stock that turns into another when it is received.
struct RandomStockMaster : MasterBase<int, RandomStockMaster> {
  int Id = 0;
  int OriginalStockId = 0;
  int StockId = 0;
  int Amount = 0;
  int Rate = 0;
  MASTER(RandomStockMaster, (Id), Id, OriginalStockId, StockId, Amount, Rate);
};

/// The stocks that stand in for another, in order.
struct NextConsumeStockMaster : MasterBase<int, NextConsumeStockMaster> {
  MASTER_REFERENCE(StockMaster, Stock);
  MASTER_REFERENCES(StockMaster, NextStocks);
  MASTER(NextConsumeStockMaster, (StockPrimaryKey), StockPrimaryKey, NextStocksPrimaryKey);
};

}  // namespace Game
