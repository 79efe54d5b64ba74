#pragma once

#include "game/masters/master.h"
#include "shared/enums/live_enums.h"

namespace Game {

/// The price of a pack and when it is on sale; `Id` is the pack's.
struct LiveSEPackPurchaseMaster : MasterBase<int, LiveSEPackPurchaseMaster>, ITermMaster<LiveSEPackPurchaseMaster> {
  int Id = 0;
  DateTime StartDate;
  DateTime EndDate;
  int RequiredStockId = 0;
  int RequiredAmount = 0;
  MASTER(LiveSEPackPurchaseMaster, (Id), Id, StartDate, EndDate, RequiredStockId, RequiredAmount);
};

/// One pack of live sound effects.
struct LiveSEPackMaster : MasterBase<int, LiveSEPackMaster>, ITermMaster<LiveSEPackMaster> {
  int Id = 0;
  NullableString Name;
  NullableString Summary;
  LiveSEPackCategory Category{};
  DateTime StartDate;
  DateTime EndDate;
  MASTER(LiveSEPackMaster, (Id), Id, Name, Summary, Category, StartDate, EndDate);

  static constexpr int DefaultId = 1;

  bool IsDefault() const { return Id == DefaultId; }
  /// Empty for a pack that is not sold.
  Ref<LiveSEPackPurchaseMaster> PurchaseMaster() const { return LiveSEPackPurchaseMaster::GetOrDefault(Id); }
  std::string GetTexturePath() const;
  TextureTask GetTextureAsync() const { return LoadMasterTexture(GetTexturePath()); }
};

/// One live sound effect.
struct LiveSEMaster : MasterBase<int, LiveSEMaster> {
  int Id = 0;
  MASTER_REFERENCE(Game::LiveSEPackMaster, LiveSEPackMaster);
  LiveSECategory Category{};
  NullableString Name;
  bool IsPreset = false;  ///< Part of its pack's recommended set.
  MASTER(LiveSEMaster, (Id), Id, LiveSEPackMasterPrimaryKey, Category, Name, IsPreset);

  static std::string GetAcbPath(int id);

  bool IsLongLoop() const { return Category == LiveSECategory::LongLoop; }
  /// Loops fit only the loop slot, and other sounds every other slot.
  bool CanSet(LiveSECategory target) const { return IsLongLoop() == (target == LiveSECategory::LongLoop); }
};

/// Whether the category is a slot that takes a sound.
inline bool CanSet(LiveSECategory category) { return category != LiveSECategory::None; }

}  // namespace Game
