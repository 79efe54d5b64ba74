#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/enums/growth_enums.h"
#include "shared/enums/item_enums.h"
#include "shared/objects/card.h"
#include "shared/objects/event_data.h"
#include "shared/objects/inventory.h"
#include "shared/objects/reward.h"
#include "shared/objects/stamina.h"
#include "shared/services/card_overwrite_parameter.h"
#include "shared/services/growth_pieces.h"

namespace Shared {

/// What the board has to settle first when it opens.
ENUM(GrowthCheckFlag, int, None = 0, TreasureCheck = 1, LiveBeforeCheck = 2, LiveCleared = 3, PlayDone = 99);

/// A card's present parameters beside newly trained ones, for the player to choose.
struct CardOverwriteParametersDiff : RefCounted {
  Ref<CardOverwriteParameter> OwnedParameter;
  Ref<CardOverwriteParameter> AcquiredParameter;
  RECORD(CardOverwriteParametersDiff, OwnedParameter, AcquiredParameter);
};

/// The player's state in a growth event.
struct EventGrowthData : EventDataBase {
  Array<int> MemberIds;
  Array<int> ActionCardIds;
  Array<int> UnlockedCardIds;
  Map<int, Ref<CardOverwriteParameter>> FixedCardOverwriteParameters;  // By card id.
  /// Waiting for the player's choice.
  Map<int, Ref<CardOverwriteParametersDiff>> UnfixedCardOverwriteParameters;
  Array<int> ClearedAchievementIds;
  bool IsStarted = false;
  int AllSequenceTotalScore = 0;
  DERIVED_RECORD(EventGrowthData, EventDataBase, MemberIds, ActionCardIds, UnlockedCardIds,
                 FixedCardOverwriteParameters, UnfixedCardOverwriteParameters, ClearedAchievementIds, IsStarted,
                 AllSequenceTotalScore);
};

/// What starting a run cost.
struct GrowthStartInfo : RefCounted {
  Map<int, int> AffectedStocks;  // Stock id to new amount.
  Map<StaminaCategory, Ref<Stamina>> Staminas;
  RECORD(GrowthStartInfo, AffectedStocks, Staminas);
};

/// One block of the board.
struct GrowthBlock : RefCounted {
  GrowthBlockCategory Category{};
  int ExtraInfo = 0;  // For a VS block, the enemy's id.
  std::optional<int> EpisodeId;
  RECORD(GrowthBlock, Category, ExtraInfo, EpisodeId);
};

/// An effect that lasts for some turns.
struct GrowthFieldEffect : RefCounted {
  Ref<GrowthBlockEffect> Detail;
  int Remain = 0;              // Turns.
  std::int64_t Timestamp = 0;  // Tells the effect apart across moves.
  RECORD(GrowthFieldEffect, Detail, Remain, Timestamp);
};

/// An effect that a move set off.
struct GrowthTriggeredEffect : RefCounted {
  Ref<GrowthBlockEffect> Detail;
  int ExtraValue = 0;  // The card that a picked or random target chose.
  RECORD(GrowthTriggeredEffect, Detail, ExtraValue);
};

/// One choice in a treasure chest: a reward or a skill.
struct TreasureSelection : RefCounted {
  bool IsReward = false;
  int SkillId = 0;
  int SkillLevel = 0;
  Ref<Shared::Reward> Reward;
  RECORD(TreasureSelection, IsReward, SkillId, SkillLevel, Reward);
};

/// A treasure chest whose choice is open.
struct GrowthTreasureCandidate : RefCounted {
  Array<Ref<TreasureSelection>> TreasureSelections;
  Ref<GrowthMember> TargetMember;
  RECORD(GrowthTreasureCandidate, TreasureSelections, TargetMember);
};

/// The whole board.
struct GrowthMapStatus : RefCounted {
  Array<Ref<GrowthBlock>> Blocks;
  Array<Ref<GrowthFieldEffect>> FieldEffects;
  int CurrentBlockIndex = 0;
  Array<Ref<GrowthMember>> Members;
  Array<Ref<GrowthActionCard>> Hands;
  int RemainResetCount = 0;
  Ref<GrowthTreasureCandidate> UnselectedTreasureCandidate;
  GrowthCheckFlag CheckFlag{};
  RECORD(GrowthMapStatus, Blocks, FieldEffects, CurrentBlockIndex, Members, Hands, RemainResetCount,
         UnselectedTreasureCandidate, CheckFlag);
};

/// The board after one move.
struct GrowthMoveResult : RefCounted {
  Map<int, Ref<GrowthBlock>> AffectedBlocks;  // By block index.
  Array<Ref<GrowthFieldEffect>> FieldEffects;
  Array<Ref<GrowthTriggeredEffect>> TriggeredEffects;
  Array<Ref<GrowthMember>> Members;
  Array<Ref<GrowthActionCard>> Hands;
  int CurrentBlockIndex = 0;
  Ref<GrowthTreasureCandidate> TreasureCandidate;
  RECORD(GrowthMoveResult, AffectedBlocks, FieldEffects, TriggeredEffects, Members, Hands, CurrentBlockIndex,
         TreasureCandidate);
};

/// A redrawn hand, with what it cost.
struct GrowthResetActionCardResult : RefCounted {
  Map<StaminaCategory, Ref<Stamina>> Staminas;
  Array<Ref<GrowthActionCard>> ActionCards;
  int RemainResetCount = 0;
  RECORD(GrowthResetActionCardResult, Staminas, ActionCards, RemainResetCount);
};

/// What a treasure choice gave.
struct TreasureSelectResult : RefCounted {
  Ref<GrowthMember> AffectedMember;
  Ref<Shared::Inventory> Inventory;
  RECORD(TreasureSelectResult, AffectedMember, Inventory);
};

/// The growth event's board. The server decides every move.
struct IEventGrowthService : Service<IEventGrowthService> {
  OPERATION(ModifyMemberDeckAsync, void(int eventId, Array<int> cardIds));
  MARKED_OPERATION(UseRequestToken, UnlockMemberAsync, Ref<Inventory>(int eventId, int cardId));
  OPERATION(ModifyActionCardDeckAsync, void(int eventId, Array<int> actionCardIds));
  MARKED_OPERATION(UseRequestToken, StartAsync, Ref<GrowthStartInfo>(int eventId));
  MARKED_OPERATION(UseRequestToken, ResetGameStateAsync, void(int eventId));
  OPERATION(GetMapStatusAsync, Ref<GrowthMapStatus>(int eventId));
  MARKED_OPERATION(UseRequestToken, MoveToAsync, Ref<GrowthMoveResult>(int eventId, int actionCardId));
  MARKED_OPERATION(UseRequestToken, ResetActionCardsAsync, Ref<GrowthResetActionCardResult>(int eventId));
  MARKED_OPERATION(UseRequestToken, SelectTreasure, Ref<TreasureSelectResult>(int eventId, int index));
  /// Settles a waiting card with the new parameters or the old ones.
  OPERATION(UpdateCardOverwriteParameterAsync, void(int eventId, int cardId, bool isNewOne));
  OPERATION(GetCardOverwriteParametersAsync, Map<int, Ref<CardOverwriteParameter>>(int eventId));
  MARKED_OPERATION(UseRequestToken, OverwriteCardParameterAsync, Ref<Card>(int eventId, int cardId));
};

}  // namespace Shared
