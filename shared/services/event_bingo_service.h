#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/enums/event_enums.h"
#include "shared/objects/event_data.h"
#include "shared/objects/inventory.h"

namespace Shared {

/// One bingo card.
struct BingoModel : RefCounted {
  Bytes Numbers;  // By cell; 0 once it is open.
  int CardNumber = 0;
  int RemainingBingoBallNum = 0;
  Map<int, int> GotRewards;  // Reward id to count.
  int RestPoint = 0;         // Gathered toward the next ball.
  BingoCardType CardType{};
  RECORD(BingoModel, Numbers, CardNumber, RemainingBingoBallNum, GotRewards, RestPoint, CardType);
};

/// The player's bingo cards, one of each type.
struct BingoCardTypeData : RefCounted {
  Array<Ref<BingoModel>> BingoModels;
  BingoCardType CurrentCardType{};
  RECORD(BingoCardTypeData, BingoModels, CurrentCardType);

  /// None when there is no card of the current type.
  Ref<BingoModel> CurrentBingoModel() const {
    return BingoModels.FirstOrDefault(
        [this](const Ref<BingoModel>& card) { return card->CardType == CurrentCardType; });
  }
};

/// The balls drawn since the card was last shown.
struct BingoLottery : RefCounted {
  Bytes BallNumbers;
  Map<int, int> Rewards;  // Reward id to count.
  RECORD(BingoLottery, BallNumbers, Rewards);
};

/// The player's state in a bingo event.
struct EventBingoData : EventDataBase {
  Ref<BingoCardTypeData> BingoData;
  Ref<BingoLottery> Lottery;
  BingoCardType AutoNextCardType{};
  DERIVED_RECORD(EventBingoData, EventDataBase, BingoData, Lottery, AutoNextCardType);
};

/// The cards of a bingo event.
struct IEventBingoService : Service<IEventBingoService> {
  OPERATION(GetBingoCardAsync, Ref<BingoCardTypeData>(int eventId));
  MARKED_OPERATION(UseRequestToken, UpdateBingoCardAsync, std::pair<Ref<BingoModel>, Ref<Inventory>>(int eventId, BingoCardType cardType));
  OPERATION(SetAutoNextBingoCardTypeAsync, void(int eventId, BingoCardType cardType));
};

}  // namespace Shared
