#pragma once

#include "game/masters/master.h"
#include "shared/enums/event_enums.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// The look, pace and rewards of the bingo cards from one card number on.
struct BingoCardMaster : MasterBase<int, BingoCardMaster> {
  int Id = 0;
  int MinCardNumber = 0;
  int LotNumberNeedPoint = 0;  ///< Event points for each ball.
  int RewardPhaseId = 0;
  Array<int> CardImageIDs;  ///< Used in turn.
  BingoCardType CardType{};
  MASTER(BingoCardMaster, (Id), Id, MinCardNumber, LotNumberNeedPoint, RewardPhaseId, CardImageIDs, CardType);

  static constexpr const char* ImagePathFormat = "ondemand/event/bingo/bingo_card_base_{0}.png";

  /// The row that applies to a card, or empty.
  static Ref<BingoCardMaster> GetByCardNumber(BingoCardType type, int cardNumber);

  std::string GetTexturePath(int cardNumber) const;
  TextureTask GetTextureAsync(int cardNumber) const { return LoadMasterTexture(GetTexturePath(cardNumber)); }
};

/// What a line, a hit or a full card gives in one reward phase.
struct BingoRewardMaster : MasterBase<int, BingoRewardMaster> {
  int Id = 0;
  int RewardPhaseId = 0;
  BingoRewardCategory Category{};
  int MaxCount = 0;
  Shared::RewardCategory RewardCategory{};
  int RewardId = 0;
  int RewardAmount = 0;
  MASTER(BingoRewardMaster, (Id), Id, RewardPhaseId, Category, MaxCount, RewardCategory, RewardId, RewardAmount);
};

}  // namespace Game
