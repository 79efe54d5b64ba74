#pragma once

#include "engine/async/task.h"
#include "engine/reactive/subject.h"
#include "game/masters/fwd.h"
#include "shared/services/event_growth_service.h"

namespace Game {

/// The next battle block of a run and how many blocks are left before it.
struct GrowthNextVsBlock {
  Ref<GrowthBlock> Block;
  int LeftCount = 0;
  bool operator==(const GrowthNextVsBlock&) const = default;
};

/// A move as the server answered it, with the field effects that it added and those that it ended.
struct GrowthMoveOutcome {
  Ref<GrowthMoveResult> Result;
  Array<Ref<GrowthFieldEffect>> Added;
  Array<Ref<GrowthFieldEffect>> Removed;
};

/// What the board of a running growth run holds while it is open. The server decides every outcome: the model keeps
/// what its answers carry and derives what the board shows from them. The board scene owns the one model of its
/// opening; nothing else keeps its containers.
class EventGrowthMapModel : public RefCounted {
 public:
  EventGrowthMapModel(Ref<Game::EventMaster> master, const Ref<GrowthMapStatus>& status);
  /// Whether a status can be of a board: its blocks, members, cards and effects all there, of cards that exist.
  static bool IsWhole(const GrowthMapStatus& status);

  Ref<Game::EventMaster> EventMaster() const { return _eventMaster; }
  const Array<Ref<GrowthBlock>>& Blocks() const { return _blocks; }
  int CurrentBlockIndex() const { return _currentBlockIndex; }
  Ref<GrowthBlock> CurrentBlock() const { return _blocks[_currentBlockIndex]; }
  double TrainingBonusRate() const { return _trainingBonusRate; }
  int CardRemainResetCount() const { return _cardRemainResetCount; }
  Ref<GrowthTreasureCandidate> UnselectedTreasureCandidate() const { return _unselectedTreasureCandidate; }
  GrowthCheckFlag PendingFlag() const { return _pendingFlag; }
  Ref<GrowthMapLayoutConfigMaster> LayoutConfigMaster() const { return _layoutConfigMaster; }
  const Array<Ref<GrowthFieldEffect>>& FieldEffects() const { return _fieldEffects; }

  /// Before the last change when `isPrevData`.
  const Array<Ref<GrowthMember>>& GetMembers(bool isPrevData = false) const;
  const Array<Ref<GrowthActionCard>>& GetActionCards(bool isPrevData = false) const;

  /// The members stand on a battle block that no longer waits for its battle.
  bool IsClearedCurrentVS() const;
  /// The current value at once, then every change.
  Observable<GrowthNextVsBlock> OnUpdateNextVsBlock() const { return _nextVsBlock; }
  void SetNextVsBlockInformation(int targetIndex);
  /// The first block of the category at `blockIndex` or after; none, with the last index, when there is none.
  std::pair<Ref<GrowthBlock>, int> GetNearBlockData(GrowthBlockCategory category, int blockIndex) const;
  /// Where a move from the current block by `moveCount` stops: never past a battle still to come.
  int DestinationOf(int moveCount) const;

  /// True once for each background-change block that the members cross.
  bool ShouldLoadNextBackground();
  /// Plays the block's own episode, or one of the event's for its kind of block; ends when it has been read.
  Task<> PlayGrowthEpisodeAsync(Ref<GrowthBlock> block) const;
  /// Keeps the members before it as the previous ones.
  void UpdateGrowthMember(const Ref<GrowthMember>& member);
  /// Added: effects whose timestamp none in force has; removed: effects in force that none of `newEffects` keeps.
  std::pair<Array<Ref<GrowthFieldEffect>>, Array<Ref<GrowthFieldEffect>>> GetFieldEffectDiff(
      const Array<Ref<GrowthFieldEffect>>& newEffects) const;

  /// Nothing changes when the call fails; an event that has ended is told and left.
  Task<GrowthMoveOutcome> RequestMoveBlockAsync(int actionCardId);
  /// The new hand, which is also kept as the hand.
  Task<Array<Ref<GrowthActionCard>>> ResetActionCardsAsync();

 private:
  /// Whether an answer can be of this board.
  bool Fits(const Ref<GrowthMoveResult>& result) const;
  void Apply(const Ref<GrowthMoveResult>& result);

  Ref<Game::EventMaster> _eventMaster;
  Array<Ref<GrowthBlock>> _blocks;
  int _currentBlockIndex = 0;
  Array<Ref<GrowthMember>> _members;
  Array<Ref<GrowthMember>> _previousMembers;
  Array<Ref<GrowthActionCard>> _hand;
  Array<Ref<GrowthActionCard>> _previousHand;
  Array<Ref<GrowthFieldEffect>> _fieldEffects;
  double _trainingBonusRate = 1;
  int _cardRemainResetCount = 0;
  Ref<GrowthTreasureCandidate> _unselectedTreasureCandidate;
  GrowthCheckFlag _pendingFlag{};
  Ref<GrowthMapLayoutConfigMaster> _layoutConfigMaster;
  ReactiveProperty<GrowthNextVsBlock> _nextVsBlock;
  int _currentBackgroundIndex = 0;
};

/// One block as the board's carousel shows it.
struct EventGrowthMapBlockModel {
  Ref<GrowthMapLayoutConfigMaster> LayoutConfigMaster;
  Ref<GrowthBlock> Block;
  /// The units that stand for the run's normal enemies, in board order.
  Array<int> RandomEnemyIds;
  /// Where the members stood when the item was made.
  int CurrentBlockIndex = 0;
  bool operator==(const EventGrowthMapBlockModel&) const = default;
};

}  // namespace Game
