// The growth event's board: the player's decks, the run under way and its board, and the trained parameters that come
// back as overwriters. The rules of the board are plain ones of this server's own; docs/growth_board.md tells them.

#include "devserver/events/growth_runs.h"

#include "devserver/accounts/rewards.h"
#include "devserver/events/event_schedule.h"
#include "devserver/frame/handlers.h"
#include "devserver/live/live_plays.h"
#include "devserver/missions/mission_progress.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_board_masters.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/items/stock_master.h"

namespace DevServer {
namespace {

/// The blocks between two battles.
constexpr int StretchLength = 9;
/// What a red block trains, and a character block for its one member.
constexpr int RedBlockTraining = 1500;
// The effect that carries this is of kind AllExp, so the amount goes onto each of the member's
// three parameters, 7500 in all. A red block puts its 1500 onto a single parameter, but of every
// member.
constexpr int CharacterBlockTraining = 2500;
/// A green block's field effect: half as much training again, for three moves.
constexpr int GreenBlockBonusRate = 5000;
// MoveToAsync counts the running fields down before it calls Reach, so the move that lands on the
// green block doesn't use up a turn. The count goes 3, 2, 1 over the next three moves, and the
// third removes the field after its own training has had the bonus.
constexpr int GreenBlockTurns = 3;
/// How many blocks a "?" block that changes the board turns red.
constexpr int ChangedBlocks = 3;
/// A treasure's item: practice records.
constexpr int TreasureStockId = 202;
constexpr int TreasureStockAmount = 3;

/// One run of one event, kept from its start to its end and across restarts.
struct GrowthRun : RefCounted {
  // The member deck, with one entry for each slot; 0 is an empty slot. An unfilled deck may be
  // stored, but StartAsync refuses it.
  Array<int> MemberIds;
  // The action card deck, kept like the member deck with 0 for an empty slot. It stays as the
  // player set it while the cards of a run move between the hand and the draw pile.
  Array<int> ActionCardIds;
  // Offered cards that the player has paid to unlock. Starting or resetting a run leaves them
  // alone, so a member is paid for once an event.
  Array<int> UnlockedCardIds;
  // True from StartAsync until the last battle is won or the run is reset. While it is true the
  // action card deck can't be changed and the member deck can only be reordered.
  bool IsStarted = false;
  // Null before the first run and after a reset. A run played to its end keeps its board with the
  // flag PlayDone, so a board alone doesn't mean that a run is under way; BoardInPlay checks both.
  Ref<GrowthMapStatus> Board;
  /// The action cards not in hand, the next to be dealt first.
  Array<int> DrawPile;
  /// Seeds the chance of each move, so that a board plays the same however often it is read.
  std::uint64_t Seed = 0;
  // Counts the moves, redraws and placed chests of this run. It goes up before each use, and the
  // seed of that step's chance is made from it.
  int Moves = 0;
  // Set to the clock when a run starts, then raised by one for each field effect, so that no two
  // fields of a run share a timestamp however quickly they come.
  std::int64_t LastTimestamp = 0;
  /// The overwriters held, by card; and those that the last finished run gave.
  Map<int, Ref<CardOverwriteParameter>> HeldOverwriters;
  // Only what the last finished run gave without a conflict. It is a list for the player to see;
  // the overwriters that can be used are those in HeldOverwriters.
  Map<int, Ref<CardOverwriteParameter>> ReceivedOverwriters;
  /// Cards whose new overwriter waits for the player's choice against the one held.
  Map<int, Ref<CardOverwriteParametersDiff>> Unfixed;
  /// Enemies whose rewards have been paid, which they are once an event.
  Array<int> RewardedEnemyIds;
  // Goes up when a run is played to its end; a reset run doesn't count.
  int FinishedRuns = 0;
  // The scores of all battles won in the event, added up over every run. Neither a start nor a
  // reset sets it back.
  int AllSequenceTotalScore = 0;
  // Goes into the seed, so that a player's next run of the same event gets another board than the
  // last.
  int Starts = 0;
  RECORD(GrowthRun, MemberIds, ActionCardIds, UnlockedCardIds, IsStarted, Board, DrawPile, Seed, Moves, LastTimestamp,
         HeldOverwriters, ReceivedOverwriters, Unfixed, RewardedEnemyIds, FinishedRuns, AllSequenceTotalScore, Starts);
};
DEFINE_RECORD(GrowthRun);

// The player's runs, by event id. RunOf makes an entry the first time that an event is asked for.
struct GrowthRuns : RefCounted {
  Map<int, Ref<GrowthRun>> ByEvent;
  RECORD(GrowthRuns, ByEvent);
};
DEFINE_RECORD(GrowthRuns);

int MemberCount() { return GetValue(CommonValueType::EventGrowthExactGrowthMemberCount); }
int DeckCount() { return GetValue(CommonValueType::EventGrowthExactDeckCount); }
int HandCount() { return GetValue(CommonValueType::EventGrowthMaxHandCount); }

// Hands out the stored run itself, not a copy, so whatever a caller changes in it is kept. It
// never returns null: `run` is a reference into the map, and assigning it stores the new entry.
Ref<GrowthRun> RunOf(const Account& account, int eventId) {
  auto& run = account.Get<GrowthRuns>()->ByEvent.GetOrAdd(eventId);
  if (!run) {
    run = New<GrowthRun>();
    // Filled with zeros up to the full size, because the check for a complete deck in StartAsync
    // looks for zeros. An empty array would pass that check as complete.
    run->MemberIds = Array<int>::Repeat(0, MemberCount());
    run->ActionCardIds = Array<int>::Repeat(0, DeckCount());
  }
  return run;
}

/// The growth event of a call, open for play.
Ref<EventMaster> GrowthEventOf(const Call& call, int eventId) {
  // The handlers that only choose, list or use overwriters call EventInTerm by itself, so they
  // don't ask for the Opening term that playing the board needs.
  const auto event = EventInTerm(call, eventId);
  Require(event->Type == EventType::Growth, ApiStatusCode::DataError);
  Require(TermAt(*event, call.Now()) == EventTerm::Opening, ApiStatusCode::TermsNotValid);
  return event;
}

// The event's enemies in the order in which the board places them. An enemy names only its
// aggregation, so the event is found through that; an enemy whose aggregation isn't in the masters
// is left out.
Array<Ref<GrowthBattleEnemyMaster>> EnemiesOf(int eventId) {
  return GrowthBattleEnemyMaster::Where([&](const auto& enemy) {
           const auto aggregation = EventAggregationBaseMaster::GetOrDefault(enemy->AggregationPrimaryKey);
           return aggregation && aggregation->EventPrimaryKey == eventId;
         })
      .OrderBy([](const auto& enemy) { return enemy->Sequence; });
}

/// The members that the event offers; those of a row with a stock are locked until paid for.
Array<Ref<GrowthUnlockMaster>> OfferedMembers(int eventId) {
  return GrowthUnlockMaster::Where([&](const auto& row) { return row->EventsPrimaryKey.Contains(eventId); });
}

// A row without a stock is free from the start and never counts as locked, whether or not its card
// is among the unlocked ones.
bool IsLocked(const GrowthRun& run, const GrowthUnlockMaster& row) {
  return row.StockId != 0 && !run.UnlockedCardIds.Contains(row.LockMemberPrimaryKey);
}

// Null when the player doesn't own the card. TrainedParameters and Deal use the result without a
// check; they rely on ModifyActionCardDeckAsync having let only owned cards into the deck.
Ref<Card> OwnedCard(const Account& account, int cardId) { return account.User()->Cards().GetValueOrDefault(cardId); }

/// A member as it starts a run: the offered card at its first level, with the character's levels left out.
Ref<GrowthMember> MemberOf(int cardId) {
  const auto master = CardMaster::Get(cardId);
  const auto member = New<GrowthMember>();
  member->CardId = cardId;
  // The arguments are level, limit breaks, stack count and character levels, in the same order as
  // in TrainedParameters. The player's own copy of the card isn't read, so a member needs to be
  // offered, not owned, and a well grown copy gives no head start.
  member->Parameters = master->GetParameters(1, 0, 0, {1, 1, 1});
  member->SkillId = master->SkillParameterPrimaryKey;
  member->SkillLevel = 1;
  return member;
}

/// The parameters that an action card trains: its strongest, as many as its rarity allows, ties to the later one.
Array<int> TrainedParameters(const Account& account, int cardId) {
  const auto card = OwnedCard(account, cardId);
  const auto master = CardMaster::Get(cardId);
  const int count = GrowthActionCardParameterCountMaster::Get(master->RarityPrimaryKey)->Value;
  // Each value is paired with its index and the pairs are sorted from the highest, so equal values
  // are decided by the index. With values 500, 700, 700 and a count of 2, the result is the
  // indices 2 and 1; with a count of 1 it is 2 alone.
  return master->GetParameters(card->Level->Value, card->LimitBreakCount, card->StackCount, {1, 1, 1})
      .SelectIndexed([](int value, int index) { return std::pair(value, index); })
      .OrderByDescending([](std::pair<int, int> parameter) { return parameter; })
      .Take(count)
      .Select([](std::pair<int, int> parameter) { return parameter.second; });
}

// Level and base value are read from the player's card at the moment of dealing and then stay with
// the card in hand. A level change from a block therefore lasts only until the card is played or
// redrawn, and each deal rolls a new move count.
Ref<GrowthActionCard> Deal(const Account& account, int cardId, RandomSource& chance) {
  const auto card = OwnedCard(account, cardId);
  const auto action = New<GrowthActionCard>();
  action->CardId = cardId;
  action->Level = std::min(card->StackCount + 1, GetValue(CommonValueType::EventGrowthActionCardMaxLevel));
  action->EffectBaseValue = GrowthActionCardValueMaster::Get(card->Level->Value)->Value;
  // The upper end of Range is exclusive, so the 1 added lets the highest move count come up too.
  action->MoveCount = chance.Range(1, GetValue(CommonValueType::EventGrowthActionCardMaxMoveCount) + 1);
  return action;
}

// The extra info depends on the category: the enemy's id on a battle block, a character's id on a
// character block, and 0 elsewhere. It must not be read without a look at the category.
Ref<GrowthBlock> BlockOf(GrowthBlockCategory category, int extraInfo = 0) {
  const auto block = New<GrowthBlock>();
  block->Category = category;
  block->ExtraInfo = extraInfo;
  return block;
}

/// The start, then a stretch of blocks before each enemy of the event, the last of them ending the board.
Array<Ref<GrowthBlock>> BuildBoard(const EventMaster& event, RandomSource& chance) {
  // Three enemies make 1 + 3 × 10 = 31 blocks, with the battles at 10, 20 and 30. The player
  // begins on index 0, whose effect is never set off, because Reach runs only for the block that a
  // move ends on.
  Array<Ref<GrowthBlock>> blocks = {BlockOf(GrowthBlockCategory::White)};
  const Array<GrowthBlockCategory> stretch = {
      GrowthBlockCategory::Red,    GrowthBlockCategory::Green,     GrowthBlockCategory::Condition,
      GrowthBlockCategory::Reward, GrowthBlockCategory::Character, GrowthBlockCategory::Red,
      GrowthBlockCategory::White,  GrowthBlockCategory::Condition, GrowthBlockCategory::Red};
  static_assert(StretchLength == 9);
  // An event without episode characters gets a list with the single id 0, so that Pick has
  // something to choose from.
  const Array<int> characters = event.EpisodeCharacters.Any() ? event.EpisodeCharacters : Array<int>{0};
  for (const auto& enemy : EnemiesOf(event.Id)) {
    // Every stretch holds the same nine blocks, three of them red, and only their order differs.
    // The shuffle and the picks draw from the run's one source, so adding or moving a draw changes
    // every later block, and the first hand too.
    for (const auto category : chance.Shuffled(stretch)) {
      blocks.Add(BlockOf(category, category == GrowthBlockCategory::Character ? chance.Pick(characters) : 0));
    }
    // WaitingBattleOf gets the enemy back from this id when a live is started or settled.
    blocks.Add(BlockOf(GrowthBlockCategory::VS, enemy->Id));
  }
  return blocks;
}

// Step adds the value as it is, while Rate reads it as parts of ten thousand: 5000 is one half.
Ref<GrowthBlockEffect> EffectOf(GrowthBlockEffectType type, GrowthEffectTargetType target, int value,
                                GrowthEffectTypeOperator op = GrowthEffectTypeOperator::Step, int targetValue = 0) {
  const auto effect = New<GrowthBlockEffect>();
  effect->EffectType = type;
  effect->EffectTargetType = target;
  effect->EffectTypeValue = value;
  effect->EffectTypeOperator = op;
  effect->EffectTargetValue = targetValue;
  return effect;
}

// The strongest field counts alone; fields are neither added nor multiplied. Two green blocks
// running at once give the bonus of one, and the later one only makes it last longer. Without a
// field the rate is 1.
double TrainingBonusRate(const GrowthMapStatus& board) {
  double rate = 1;
  for (const auto& effect : board.FieldEffects) rate = std::max(rate, effect->Detail->ToTrainingBonusValue());
  return rate;
}

/// Adds a member effect to the members it aims at.
void TrainMembers(GrowthMapStatus& board, const GrowthBlockEffect& effect, int cardId) {
  Array<int> parameters;
  switch (effect.EffectType) {
    case GrowthBlockEffectType::HeartExp: parameters = {0}; break;
    case GrowthBlockEffectType::TechniqueExp: parameters = {1}; break;
    case GrowthBlockEffectType::PhysicalExp: parameters = {2}; break;
    case GrowthBlockEffectType::AllExp: parameters = {0, 1, 2}; break;
    // Effects that aren't about training end here, which lets Reach pass every effect that it
    // triggers through this function.
    default: return;
  }
  for (const auto& member : board.Members) {
    // Unless the effect is for all, the card id picks out the one member; for an effect on all
    // members the id is ignored.
    if (effect.EffectTargetType != GrowthEffectTargetType::All && member->CardId != cardId) continue;
    for (const int index : parameters) {
      int& value = member->Parameters[index];
      const int change = effect.EffectTypeOperator == GrowthEffectTypeOperator::Rate
                             ? static_cast<int>(static_cast<std::int64_t>(value) * effect.EffectTypeValue / 10000)
                             : effect.EffectTypeValue;
      // A parameter never goes below zero, even under an effect with a negative value.
      value = std::max(0, value + change);
    }
  }
}

void ChangeHandLevels(GrowthMapStatus& board, const GrowthBlockEffect& effect) {
  const int most = GetValue(CommonValueType::EventGrowthActionCardMaxLevel);
  // Levels stay between 1 and the highest allowed: a card at level 1 that stumbles stays at 1, and
  // one at the top gains nothing from a lift.
  for (const auto& card : board.Hands) card->Level = std::clamp(card->Level + effect.EffectTypeValue, 1, most);
}

// Offers up to three choices for one member drawn by chance: an item, a higher level of its own
// skill, or another member's skill. It only builds the offer; SelectTreasure carries out the
// choice.
Ref<GrowthTreasureCandidate> TreasureFor(const GrowthMapStatus& board, RandomSource& chance) {
  const auto candidate = New<GrowthTreasureCandidate>();
  // A copy, so the offer keeps showing the member as it was when the chest opened. Changes have to
  // go to the board's own member, which SelectTreasure finds by card id.
  candidate->TargetMember = Clone(chance.Pick(board.Members));
  const auto& member = *candidate->TargetMember;

  // When the masters don't have the item, this choice is left out and the others move up by one,
  // so a choice's index has no fixed meaning.
  if (StockMaster::GetOrDefault(TreasureStockId)) {
    const auto item = New<TreasureSelection>();
    item->IsReward = true;
    item->Reward = Reward::Create(RewardCategory::Stock, TreasureStockId, TreasureStockAmount);
    candidate->TreasureSelections.Add(item);
  }

  const auto levelUp = New<TreasureSelection>();
  // A member with its skill at level 3 is offered level 4 of it here, or another skill at level 2
  // below. At level 1 the choice is between level 2 and another skill at level 1, since no skill
  // goes below 1.
  levelUp->SkillId = member.SkillId;
  levelUp->SkillLevel = member.SkillLevel + 1;
  candidate->TreasureSelections.Add(levelUp);

  // Another member's skill, a level below what the member has.
  const auto others = board.Members.Where([&](const auto& other) { return other->SkillId != member.SkillId; });
  // Members who all share one skill leave nothing to swap, and the choice is then missing.
  if (others.Any()) {
    const auto other = New<TreasureSelection>();
    other->SkillId = chance.Pick(others)->SkillId;
    other->SkillLevel = std::max(1, member.SkillLevel - 1);
    candidate->TreasureSelections.Add(other);
  }
  return candidate;
}

/// What the block reached does: the effects that it sets off, the field effects it adds and the blocks it changes.
void Reach(GrowthRun& run, int index, GrowthMoveResult& result, RandomSource& chance) {
  GrowthMapStatus& board = *run.Board;
  // Records an effect in the move's result and applies it to the board at once. The extra value is
  // reported with it and also serves as the card id of the member to train, so an effect on a
  // single member must pass that member's card id.
  const auto trigger = [&](Ref<GrowthBlockEffect> effect, int extraValue = 0) {
    const auto triggered = New<GrowthTriggeredEffect>();
    triggered->Detail = effect;
    triggered->ExtraValue = extraValue;
    result.TriggeredEffects.Add(triggered);
    TrainMembers(board, *effect, extraValue);
    if (effect->EffectType == GrowthBlockEffectType::LevelChange) ChangeHandLevels(board, *effect);
  };
  const auto redEffect = [&] {
    const Array<GrowthBlockEffectType> kinds = {GrowthBlockEffectType::HeartExp, GrowthBlockEffectType::TechniqueExp,
                                                GrowthBlockEffectType::PhysicalExp};
    return EffectOf(chance.Pick(kinds), GrowthEffectTargetType::All, RedBlockTraining);
  };
  // Puts the same offer on the board and into the result. The flag then holds back moves and
  // redraws until SelectTreasure has settled the choice, and the offer on the board lets a player
  // who comes back still choose.
  const auto openTreasure = [&] {
    trigger(EffectOf(GrowthBlockEffectType::TreasureEffect, GrowthEffectTargetType::None, 0));
    board.UnselectedTreasureCandidate = result.TreasureCandidate = TreasureFor(board, chance);
    board.CheckFlag = GrowthCheckFlag::TreasureCheck;
  };
  // Replaces the block with a new one and lists it in the result, so that the answer to the move
  // tells which blocks have changed.
  const auto change = [&](int at, GrowthBlockCategory category) {
    board.Blocks[at] = BlockOf(category);
    result.AffectedBlocks.Set(at, board.Blocks[at]);
  };

  // The category is read once, before a "?" block can replace itself. A block that turns out to be
  // something else doesn't pass through the switch again, so those cases set off the new effect
  // themselves.
  switch (board.Blocks[index]->Category) {
    case GrowthBlockCategory::Red: trigger(redEffect()); break;
    case GrowthBlockCategory::Green: {
      // The field goes straight onto the board and not through `trigger`. It isn't among the
      // triggered effects; the answer carries it in its list of field effects.
      const auto field = New<GrowthFieldEffect>();
      field->Detail = EffectOf(GrowthBlockEffectType::TrainingBonus, GrowthEffectTargetType::All, GreenBlockBonusRate,
                               GrowthEffectTypeOperator::Rate);
      field->Remain = GreenBlockTurns;
      field->Timestamp = ++run.LastTimestamp;
      board.FieldEffects.Add(field);
      break;
    }
    case GrowthBlockCategory::Character: {
      // The member is drawn from the run's members, and its card id goes along as the extra value
      // so that TrainMembers trains that one alone.
      const auto member = chance.Pick(board.Members);
      trigger(EffectOf(GrowthBlockEffectType::AllExp, GrowthEffectTargetType::Pick, CharacterBlockTraining),
              member->CardId);
      break;
    }
    case GrowthBlockCategory::Reward: openTreasure(); break;
    case GrowthBlockCategory::Condition:
      // Four outcomes with equal chances, 0 to 3; the last falls to the default case.
      switch (chance.Range(0, 4)) {
        case 0: {  // The blocks ahead turn red, up to the next battle.
          int changed = 0;
          // Character blocks are passed over without being counted, and blocks that are red
          // already do count. With red, character, green, white ahead, the red, green and white
          // ones are changed. With white, battle ahead, only one is, as the search stops at the
          // battle.
          for (int at = index + 1; at < board.Blocks.Count() && changed < ChangedBlocks; ++at) {
            const auto category = board.Blocks[at]->Category;
            if (category == GrowthBlockCategory::VS) break;
            if (category == GrowthBlockCategory::Character) continue;
            change(at, GrowthBlockCategory::Red);
            ++changed;
          }
          // Reports how many blocks were really changed, which is 0 when a battle comes right
          // after this block. Unlike in the other outcomes, the "?" block itself stays as it is.
          trigger(EffectOf(GrowthBlockEffectType::BlockChange, GrowthEffectTargetType::None, changed,
                           GrowthEffectTypeOperator::None, ToInt(GrowthBlockCategory::Red)));
          break;
        }
        case 1:  // Turns out red.
          change(index, GrowthBlockCategory::Red);
          trigger(redEffect());
          break;
        case 2:  // Turns out a chest.
          change(index, GrowthBlockCategory::Reward);
          openTreasure();
          break;
        default:  // A stumble or a lift for the cards in hand.
          // The draw below gives 0 or 1, and times 2 less 1 makes that -1 or +1, so the levels
          // always change by one step and never by none.
          change(index, GrowthBlockCategory::White);
          trigger(
              EffectOf(GrowthBlockEffectType::LevelChange, GrowthEffectTargetType::All, chance.Range(0, 2) * 2 - 1));
          break;
      }
      break;
    // MoveToAsync refuses this flag, so the player stays here until SettleGrowthBattle finds a
    // high enough score.
    case GrowthBlockCategory::VS: board.CheckFlag = GrowthCheckFlag::LiveBeforeCheck; break;
    default: break;
  }
}

/// The first battle block at or after `from`; the last block of a board is one.
int NextBattleIndex(const GrowthMapStatus& board, int from) {
  for (int index = from; index < board.Blocks.Count(); ++index)
    if (board.Blocks[index]->Category == GrowthBlockCategory::VS) return index;
  return board.Blocks.Count() - 1;
}

// The board of a run that is under way; anything else is refused. Both conditions are needed, as a
// finished run still has its board.
Ref<GrowthMapStatus> BoardInPlay(const Account& account, int eventId) {
  const auto run = RunOf(account, eventId);
  Require(run->IsStarted && run->Board != nullptr, ApiStatusCode::ConditionNotSatisfied);
  return run->Board;
}

Ref<Stamina> SpendVoltageFor(const Account& account, CommonValueType cost) {
  return SpendVoltage(account, GetValue(cost));
}

/// The run is over: the members' training comes back as overwriters, beside any already held.
void EndRun(const Account& account, GrowthRun& run) {
  // Only the mark is taken away. The board stays, so that the outcome can still be looked at,
  // until the next start or a reset replaces it.
  run.IsStarted = false;
  run.Board->CheckFlag = GrowthCheckFlag::PlayDone;
  ++run.FinishedRuns;
  CountMissions(account, MissionCondition::GrowthRunFinish);
  // Emptied first, so that the list speaks of this run alone.
  run.ReceivedOverwriters.Clear();
  for (const auto& member : run.Board->Members) {
    if (!member->CanConvertOverwriteParameter()) continue;
    const auto acquired = New<CardOverwriteParameter>();
    acquired->Parameters = member->Parameters;
    acquired->SkillId = member->SkillId;
    // With one already held for the card, both wait in Unfixed until the player picks, and nothing
    // is granted, since the inventory already counts the held one. If the choice is still open
    // when another run ends, the new result takes the place of the one that was waiting.
    if (const auto held = run.HeldOverwriters.GetValueOrDefault(member->CardId)) {
      const auto diff = New<CardOverwriteParametersDiff>();
      diff->OwnedParameter = held;
      diff->AcquiredParameter = acquired;
      run.Unfixed.Set(member->CardId, diff);
    } else {
      run.HeldOverwriters.Set(member->CardId, acquired);
      run.ReceivedOverwriters.Set(member->CardId, acquired);
      // Raises the count in the player's inventory to match the overwriter now held.
      // OverwriteCardParameterAsync lowers it again when the overwriter is used, so the two have
      // to change together.
      Grant(account, RewardCategory::CardParameterOverwriter, member->CardId);
    }
  }
}

}  // namespace

// Copies the run's state into the event data that goes to the player. For an event not yet played,
// RunOf makes an empty run here, so the decks come out as zeros of the right size.
void FillGrowthData(const Account& account, int eventId, EventGrowthData& data) {
  const auto run = RunOf(account, eventId);
  data.MemberIds = run->MemberIds;
  data.ActionCardIds = run->ActionCardIds;
  data.UnlockedCardIds = run->UnlockedCardIds;
  // These are the last run's clear gains, not everything held; GetCardOverwriteParametersAsync
  // gives the whole list.
  data.FixedCardOverwriteParameters = run->ReceivedOverwriters;
  data.UnfixedCardOverwriteParameters = run->Unfixed;
  data.IsStarted = run->IsStarted;
  data.AllSequenceTotalScore = run->AllSequenceTotalScore;
  data.ClearedAchievementIds = ClearedAchievementIds(account, EventType::Growth);
}

namespace {

/// The run whose board waits for the battle that a live was started for, with that battle's enemy.
std::pair<Ref<GrowthRun>, Ref<GrowthBattleEnemyMaster>> WaitingBattleOf(const Account& account,
                                                                        const LiveStartRequest& start) {
  // Every mismatch from here on returns an empty pair, which means that the live has nothing to do
  // with a growth battle. Run and enemy are both set or both null, so callers need to test only
  // the run.
  const auto aggregation = EventAggregationBaseMaster::GetOrDefault(start.EventAggregationId());
  if (!aggregation) return {};
  const auto event = EventMaster::GetOrDefault(aggregation->EventPrimaryKey);
  if (!event || event->Type != EventType::Growth) return {};
  const auto run = RunOf(account, event->Id);
  if (!run->IsStarted || !run->Board) return {};
  const GrowthMapStatus& board = *run->Board;
  const auto& block = board.Blocks[board.CurrentBlockIndex];
  // Looked up before the category is known, and a character block's extra info is a character id
  // that may happen to match an enemy. The condition below therefore has to test the category as
  // well.
  const auto enemy = GrowthBattleEnemyMaster::GetOrDefault(block->ExtraInfo);
  // Only the battle that the board is waiting for counts, and only for the enemy that it names.
  if (block->Category != GrowthBlockCategory::VS || board.CheckFlag != GrowthCheckFlag::LiveBeforeCheck || !enemy ||
      enemy->AggregationPrimaryKey != aggregation->Id) {
    return {};
  }
  return {run, enemy};
}

/// What the members' trained parameters may grow to in a live, with club items and the characters' levels.
constexpr int PowerMarginPercent = 125;

}  // namespace

// The members' parameters summed up, with the margin on top; no value when the live isn't the
// battle that the board waits for.
std::optional<int> GrowthBattlePower(const Account& account, const LiveStartRequest& start) {
  const auto [run, enemy] = WaitingBattleOf(account, start);
  if (!run) return std::nullopt;
  int total = 0;
  for (const auto& member : run->Board->Members) total += member->Parameters.Sum();
  // Whole numbers, rounded down: a total of 40000 gives 50000, and 10001 gives 12501.
  return total * PowerMarginPercent / 100;
}

// In the order in which the members stand on the board, which ModifyMemberDeckAsync can change
// during a run; empty for any other live.
Array<int> GrowthBattleMemberIds(const Account& account, const LiveStartRequest& start) {
  const auto [run, enemy] = WaitingBattleOf(account, start);
  return run ? run->Board->Members.Select([](const auto& member) { return member->CardId; }) : Array<int>{};
}

void SettleGrowthBattle(const Account& account, const LiveStartRequest& start, int score) {
  const auto [run, enemy] = WaitingBattleOf(account, start);
  // A score equal to the enemy's condition wins. A lower one changes nothing, so the board goes on
  // waiting and the same battle can be tried again.
  if (!run || score < enemy->ConditionValue) return;
  GrowthMapStatus& board = *run->Board;
  // Also keeps a battle from being settled twice: WaitingBattleOf asks for LiveBeforeCheck, so a
  // second call finds no battle and adds no score. It has to come before EndRun, which sets
  // PlayDone over it.
  board.CheckFlag = GrowthCheckFlag::LiveCleared;
  run->AllSequenceTotalScore += score;
  // The list belongs to the event's run record and isn't cleared by a new start, so beating the
  // same enemy in a later run adds to the score and the missions but pays no reward.
  if (!run->RewardedEnemyIds.Contains(enemy->Id)) {
    run->RewardedEnemyIds.Add(enemy->Id);
    for (const auto& reward :
         GrowthBattleEnemyRewardMaster::Where([&](const auto& row) { return row->EnemyPrimaryKey == enemy->Id; })) {
      Grant(account, reward->Category, reward->RewardId, reward->Amount);
    }
  }
  CountMissions(account, MissionCondition::GrowthBattleWin);
  // The last block of the board is the last enemy's, so winning there ends the run.
  if (board.CurrentBlockIndex == board.Blocks.Count() - 1) EndRun(account, *run);
}

HANDLE(IEventGrowthService, ModifyMemberDeckAsync, int eventId, Array<int> cardIds) {
  const Account me = call.Me();
  GrowthEventOf(call, eventId);
  const auto run = RunOf(me, eventId);
  // The list must have an entry for every slot, with 0 for an empty one.
  Require(cardIds.Count() == MemberCount());
  if (run->IsStarted && run->Board) {
    // A run's members are fixed; its battle's deck select may only put them in another order.
    Require(cardIds.Order() == run->Board->Members.Select([](const auto& member) { return member->CardId; }).Order(),
            ApiStatusCode::ConditionNotSatisfied);
    // Puts the board's own members in the new order, found by card id, so that their training and
    // skills so far are kept.
    run->Board->Members = cardIds.Select(
        [&](int id) { return run->Board->Members.First([id](const auto& member) { return member->CardId == id; }); });
    // Keeps the stored deck in line with the board, as FillGrowthData tells the player the stored
    // one.
    run->MemberIds = cardIds;
    return;
  }
  Require(!run->IsStarted, ApiStatusCode::ConditionNotSatisfied);
  const auto filled = cardIds.Where([](int id) { return id != 0; });
  const auto offered = OfferedMembers(eventId);
  // Add returns false for a character that is already there, which also catches the same card
  // given twice. Empty slots were filtered out before, so they don't count as duplicates.
  Set<int> characters;
  for (const int id : filled) {
    const auto row = offered.FirstOrDefault([&](const auto& each) { return each->LockMemberPrimaryKey == id; });
    Require(row != nullptr);
    Require(!IsLocked(*run, *row), ApiStatusCode::ConditionNotSatisfied);
    // One member for each character.
    Require(characters.Add(CardMaster::Get(id)->Character()->CharacterId()), ApiStatusCode::ConditionNotSatisfied);
  }
  run->MemberIds = cardIds;
}

HANDLE(IEventGrowthService, UnlockMemberAsync, int eventId, int cardId) {
  const Account me = call.Me();
  GrowthEventOf(call, eventId);
  const auto run = RunOf(me, eventId);
  const auto row = OfferedMembers(eventId).FirstOrDefault(
      [&](const auto& unlock) { return unlock->LockMemberPrimaryKey == cardId; });
  // Refuses a card that isn't offered, one that needs no unlocking and one already unlocked, so
  // nobody pays twice for a member.
  Require(row != nullptr && IsLocked(*run, *row), ApiStatusCode::ConditionNotSatisfied);
  SpendStock(me, row->StockId, row->Amount);
  run->UnlockedCardIds.Add(cardId);
  return me.Changes();
}

HANDLE(IEventGrowthService, ModifyActionCardDeckAsync, int eventId, Array<int> actionCardIds) {
  const Account me = call.Me();
  GrowthEventOf(call, eventId);
  const auto run = RunOf(me, eventId);
  // During a run the hand and the draw pile hold these same card ids, so the deck must not change
  // under them.
  Require(!run->IsStarted, ApiStatusCode::ConditionNotSatisfied);
  Require(actionCardIds.Count() == DeckCount());
  const auto filled = actionCardIds.Where([](int id) { return id != 0; });
  // Each card may be in the deck once, because a played card is found in the hand by its id alone.
  // Empty slots may repeat.
  Require(filled.Distinct().Count() == filled.Count());
  Map<int, int> perCharacter;
  for (const int id : filled) {
    // Later steps read the player's copy of the card without checking that it is there.
    Require(OwnedCard(me, id) != nullptr);
    ++perCharacter.GetOrAdd(CardMaster::Get(id)->Character()->CharacterId());
  }
  // How many action cards of one character the deck may hold. Different cards of the same
  // character count together.
  const int most = GetValue(CommonValueType::EventGrowthActionCardMaxSameCharacter);
  Require(perCharacter.Values().All([&](int count) { return count <= most; }), ApiStatusCode::ConditionNotSatisfied);
  run->ActionCardIds = actionCardIds;
}

/// Paid by the event's tickets while they last, else by voltage.
HANDLE(IEventGrowthService, StartAsync, int eventId) {
  const Account me = call.Me();
  const auto event = GrowthEventOf(call, eventId);
  const auto run = RunOf(me, eventId);
  Require(!run->IsStarted, ApiStatusCode::ConditionNotSatisfied);
  // Here the decks must be complete. All checks come before the payment, so a refused start costs
  // nothing.
  Require(run->MemberIds.All([](int id) { return id != 0; }) && run->ActionCardIds.All([](int id) { return id != 0; }),
          ApiStatusCode::ConditionNotSatisfied);
  // Locks are checked again although the deck was checked when it was stored, because a stored
  // deck says nothing about the locks at the time of the start.
  for (const auto& row : OfferedMembers(eventId)) {
    Require(!run->MemberIds.Contains(row->LockMemberPrimaryKey) || !IsLocked(*run, *row),
            ApiStatusCode::ConditionNotSatisfied);
  }

  const auto answer = New<GrowthStartInfo>();
  // Tickets pay only if they cover the whole price. At 3 tickets a run, a player with 2 pays by
  // voltage and keeps both. An event without a ticket stock or with a price of 0 takes voltage as
  // well.
  const bool byTicket = event->StockId != 0 && event->StockAmountPerUse > 0 &&
                        me.User()->Stocks().GetValueOrDefault(event->StockId) >= event->StockAmountPerUse;
  if (byTicket) {
    SpendStock(me, event->StockId, event->StockAmountPerUse);
  } else {
    SpendVoltageFor(me, CommonValueType::EventGrowthConsumeVoltageForPlayStart);
  }
  // The voltage is told in either case, also when tickets paid and it hasn't changed.
  answer->Staminas.Add(StaminaCategory::Voltage, me.User()->Staminas[StaminaCategory::Voltage]);
  answer->AffectedStocks = me.Changes()->Stocks;

  // The same account's same run lays the same board, so that a play can be repeated.
  run->Seed = static_cast<std::uint64_t>(me.Id()) * 1000003u + static_cast<std::uint64_t>(eventId) * 7919u +
              static_cast<std::uint64_t>(++run->Starts) * 104729u;
  // The count starts over, so that a run's steps depend only on its seed and their place in the
  // run.
  run->Moves = 0;
  run->LastTimestamp = call.Now().Ticks();
  // One source lays the board, shuffles the deck and deals the hand, in that order; changing the
  // order gives other results for the same seed. Account 1 starting event 16 for the first time
  // has the seed 1000003 + 126704 + 104729 = 1231436.
  RandomSource chance(run->Seed);
  const auto board = New<GrowthMapStatus>();
  board->Blocks = BuildBoard(*event, chance);
  board->Members = run->MemberIds.Select([](int id) { return MemberOf(id); });
  const auto deck = chance.Shuffled(run->ActionCardIds);
  board->Hands = deck.Take(HandCount()).Select([&](int id) { return Deal(me, id, chance); });
  // What the first hand left over, in shuffled order. Hand and pile together hold the whole deck
  // throughout the run.
  run->DrawPile = deck.Skip(HandCount());
  board->RemainResetCount = GetValue(CommonValueType::EventGrowthMaximumRedrawCount);
  board->CheckFlag = GrowthCheckFlag::None;
  run->Board = board;
  run->IsStarted = true;
  run->ReceivedOverwriters.Clear();
  return answer;
}

// Gives up the run without turning its training into overwriters and without giving back what the
// start cost. Unlocked members, overwriters, paid rewards, the total score and the count of starts
// all stay, so the next run gets a new board.
HANDLE(IEventGrowthService, ResetGameStateAsync, int eventId) {
  const Account me = call.Me();
  GrowthEventOf(call, eventId);
  const auto run = RunOf(me, eventId);
  run->IsStarted = false;
  run->Board = nullptr;
  run->DrawPile.Clear();
}

HANDLE(IEventGrowthService, GetMapStatusAsync, int eventId) {
  const Account me = call.Me();
  GrowthEventOf(call, eventId);
  return BoardInPlay(me, eventId);
}

/// A move goes as far as the card says, and never past a battle that is still to be won.
HANDLE(IEventGrowthService, MoveToAsync, int eventId, int actionCardId) {
  const Account me = call.Me();
  GrowthEventOf(call, eventId);
  const auto run = RunOf(me, eventId);
  const auto board = BoardInPlay(me, eventId);
  // The other flags mean that a battle or a chest is still waiting, and a move would skip it.
  Require(board->CheckFlag == GrowthCheckFlag::None || board->CheckFlag == GrowthCheckFlag::LiveCleared,
          ApiStatusCode::ConditionNotSatisfied);
  const int slot = board->Hands.FindIndex([&](const auto& card) { return card->CardId == actionCardId; });
  Require(actionCardId != 0 && slot >= 0, ApiStatusCode::ConditionNotSatisfied);
  const int from = board->CurrentBlockIndex;
  // On a battle block the flag None isn't enough either: the battle must have been won before the
  // player can leave.
  const bool onWonBattle = board->Blocks[from]->Category == GrowthBlockCategory::VS;
  Require(!onWonBattle || board->CheckFlag == GrowthCheckFlag::LiveCleared, ApiStatusCode::ConditionNotSatisfied);
  // From the last block there is nowhere to go.
  Require(from < board->Blocks.Count() - 1, ApiStatusCode::ConditionNotSatisfied);

  // Each move has a source of its own, made from the seed and its number. With the seed 1231436
  // the first move uses 1231436 + 7919 = 1239355. As the count has gone up by then, no step
  // repeats the source that laid the board.
  RandomSource chance(run->Seed + static_cast<std::uint64_t>(++run->Moves) * 7919);
  const auto played = board->Hands[slot];
  // The search starts one block ahead, or a battle just won would be found again and hold the
  // player in place. From block 7 with a battle on 10, a card that says 5 goes to 10, not 12; from
  // the won battle on 10, a card that says 4 goes to 14.
  const int to = std::min(from + played->MoveCount, NextBattleIndex(*board, from + 1));

  // The card trains every member on its parameters, under the bonus of the field before this move.
  const auto bonus = GrowthSpecificBonusMaster::GetOrDefault(eventId);
  const double rate = TrainingBonusRate(*board);
  const auto parameters = TrainedParameters(me, played->CardId);
  for (const auto& member : board->Members) {
    // An event with no bonus row uses the card's plain value, in which neither the member nor the
    // field's rate has a part.
    const int value = bonus ? played->GetEffectValue(member, bonus, rate) : played->GetEffectValue();
    for (const int index : parameters) member->Parameters[index] += value;
  }
  // This has to stand between reading the rate above and the call of Reach below. Earlier, a field
  // would lose its last move; later, a new field would lose its first.
  for (const auto& effect : board->FieldEffects) --effect->Remain;
  board->FieldEffects = board->FieldEffects.Where([](const auto& effect) { return effect->Remain > 0; });
  board->CurrentBlockIndex = to;
  // Drops LiveCleared once the won battle is left behind. It comes before Reach, which sets the
  // flag anew for a battle or a chest.
  board->CheckFlag = GrowthCheckFlag::None;

  const auto result = New<GrowthMoveResult>();
  // The new card takes the played card's place; the played one goes under the pile.
  run->DrawPile.Add(played->CardId);
  // The played card is already in the pile, so there is a card to deal even if the hand takes up
  // the whole deck. In that case the same card comes straight back with a new move count.
  board->Hands[slot] = Deal(me, run->DrawPile.First(), chance);
  run->DrawPile.RemoveAt(0);
  // Comes after the deal, so a block that changes levels also reaches the new card, and after the
  // card's training, so the block's own training is added on top.
  Reach(*run, to, *result, chance);

  // Read after Reach, so that the answer shows the board with everything the block has done.
  result->FieldEffects = board->FieldEffects;
  result->Members = board->Members;
  result->Hands = board->Hands;
  result->CurrentBlockIndex = to;
  return result;
}

HANDLE(IEventGrowthService, ResetActionCardsAsync, int eventId) {
  const Account me = call.Me();
  GrowthEventOf(call, eventId);
  const auto run = RunOf(me, eventId);
  const auto board = BoardInPlay(me, eventId);
  // The count is set at the start of the run and isn't filled up by moves or battles.
  Require(board->RemainResetCount > 0, ApiStatusCode::LimitExceed);
  Require(board->CheckFlag == GrowthCheckFlag::None || board->CheckFlag == GrowthCheckFlag::LiveCleared,
          ApiStatusCode::ConditionNotSatisfied);
  const auto answer = New<GrowthResetActionCardResult>();
  answer->Staminas.Add(StaminaCategory::Voltage,
                       SpendVoltageFor(me, CommonValueType::EventGrowthConsumeVoltageForRedraw));
  // Redraws share their count with the moves, so a redraw also changes the chance of every later
  // move.
  RandomSource chance(run->Seed + static_cast<std::uint64_t>(++run->Moves) * 7919);
  // Hand and pile are shuffled together, so a card from the old hand may be dealt again. Every
  // card is dealt anew, which drops the level changes that blocks had made.
  const auto deck =
      chance.Shuffled(run->DrawPile.Concat(board->Hands.Select([](const auto& card) { return card->CardId; })));
  board->Hands = deck.Take(HandCount()).Select([&](int id) { return Deal(me, id, chance); });
  run->DrawPile = deck.Skip(HandCount());
  answer->ActionCards = board->Hands;
  answer->RemainResetCount = --board->RemainResetCount;
  return answer;
}

HANDLE(IEventGrowthService, SelectTreasure, int eventId, int index) {
  const Account me = call.Me();
  GrowthEventOf(call, eventId);
  const auto board = BoardInPlay(me, eventId);
  const auto candidate = board->UnselectedTreasureCandidate;
  Require(board->CheckFlag == GrowthCheckFlag::TreasureCheck && candidate != nullptr,
          ApiStatusCode::ConditionNotSatisfied);
  Require(candidate->TreasureSelections.HasIndex(index));
  const auto& selection = candidate->TreasureSelections[index];
  // The offer holds a copy of the member; the one on the board has to be changed.
  const auto member = board->Members.First([&](const auto& m) { return m->CardId == candidate->TargetMember->CardId; });
  if (selection->IsReward) {
    Grant(me, selection->Reward);
  } else {
    member->SkillId = selection->SkillId;
    member->SkillLevel = selection->SkillLevel;
  }
  // Offer and flag go together: the chest can't be taken a second time, and the next move is free.
  board->UnselectedTreasureCandidate = nullptr;
  board->CheckFlag = GrowthCheckFlag::None;
  const auto answer = New<TreasureSelectResult>();
  answer->AffectedMember = member;
  answer->Inventory = me.Changes();
  return answer;
}

HANDLE(IEventGrowthService, UpdateCardOverwriteParameterAsync, int eventId, int cardId, bool isNewOne) {
  const Account me = call.Me();
  EventInTerm(call, eventId);
  const auto run = RunOf(me, eventId);
  const auto diff = run->Unfixed.GetValueOrDefault(cardId);
  Require(diff != nullptr, ApiStatusCode::ConditionNotSatisfied);
  // The choice replaces the held overwriter or leaves it as it was. Either way the card has one,
  // so the inventory count doesn't change.
  run->HeldOverwriters.Set(cardId, isNewOne ? diff->AcquiredParameter : diff->OwnedParameter);
  run->Unfixed.Remove(cardId);
}

HANDLE(IEventGrowthService, GetCardOverwriteParametersAsync, int eventId) {
  const Account me = call.Me();
  EventInTerm(call, eventId);
  return RunOf(me, eventId)->HeldOverwriters;
}

/// Writes a held overwriter onto a card that has grown as far as it can, and uses the overwriter up.
HANDLE(IEventGrowthService, OverwriteCardParameterAsync, int eventId, int cardId) {
  const Account me = call.Me();
  EventInTerm(call, eventId);
  const auto run = RunOf(me, eventId);
  const auto overwriter = run->HeldOverwriters.GetValueOrDefault(cardId);
  const auto card = OwnedCard(me, cardId);
  Require(overwriter != nullptr && card != nullptr, ApiStatusCode::ConditionNotSatisfied);
  // The card must have reached its highest level and have no limit break left.
  Require(!card->CanLevelUp() && !card->CanLimitBreak(), ApiStatusCode::ConditionNotSatisfied);
  // The card gets a copy of its own, independent of the run's record. With the held one removed
  // below, the next run that trains this card gives its overwriter straight away, with no choice
  // to make.
  card->OverwriteParameter = Clone(overwriter);
  run->HeldOverwriters.Remove(cardId);
  auto& items = me.Get<EventRewards>()->CardParameterOverwriters;
  // Takes one from the inventory and removes the entry when none is left: a count of 2 becomes 1
  // and stays, while a count of 1 becomes 0 and goes. A card without an entry is passed over.
  if (int* count = items.Find(cardId); count && --*count <= 0) items.Remove(cardId);
  return card;
}

CONTROL_COMMAND(GrowthBattle,
                "growth-battle EVENT_ID SCORE (settles the last signed-in player's waiting battle as a "
                "live of that score would)") {
  Require(arguments.Count() == 2);
  const Account account = call.LastSignedIn();
  const auto board = RunOf(account, ParseInt(arguments[0]))->Board;
  if (!board) return "no run";
  const auto enemy = GrowthBattleEnemyMaster::GetOrDefault(board->Blocks[board->CurrentBlockIndex]->ExtraInfo);
  if (!enemy) return "no battle";
  LiveStartRequest start;
  // Only the aggregation is filled in, which is all that WaitingBattleOf reads to match a live to
  // its battle.
  start.SetEventAggregationId(enemy->AggregationPrimaryKey);
  SettleGrowthBattle(account, start, ParseInt(arguments[1]));
  // Tells the outcome by the flag: LiveCleared or PlayDone after a win, and still LiveBeforeCheck
  // if the score was too low.
  return ToString(board->CheckFlag);
}

CONTROL_COMMAND(GrowthPlace,
                "growth-place EVENT_ID BLOCK|chest [redraws] (puts the last signed-in player's run on "
                "that block, or on its first chest; a battle there waits for its battle and a chest for "
                "its choice; with redraws, the hand's resets are all there again)") {
  Require(arguments.Count() == 2 || (arguments.Count() == 3 && arguments[2] == "redraws"));
  const auto run = RunOf(call.LastSignedIn(), ParseInt(arguments[0]));
  const auto board = run->Board;
  if (!board) return "no run";
  const int index =
      arguments[1] == "chest"
          ? board->Blocks.FindIndex([](const auto& block) { return block->Category == GrowthBlockCategory::Reward; })
          : ParseInt(arguments[1]);
  // Also refuses "chest" on a board that has none, for which the index found is -1.
  Require(board->Blocks.HasIndex(index));
  board->CurrentBlockIndex = index;
  if (arguments.Count() == 3) board->RemainResetCount = GetValue(CommonValueType::EventGrowthMaximumRedrawCount);
  // Clears whatever the player was waiting for before. The block's effect isn't set off, since
  // Reach isn't called; only a battle or a chest is made ready below.
  board->UnselectedTreasureCandidate = nullptr;
  board->CheckFlag = GrowthCheckFlag::None;
  switch (board->Blocks[index]->Category) {
    case GrowthBlockCategory::VS: board->CheckFlag = GrowthCheckFlag::LiveBeforeCheck; break;
    case GrowthBlockCategory::Reward: {
      // Counts as a step, like a move, so placing the run on the same chest again draws a new
      // offer.
      RandomSource chance(run->Seed + static_cast<std::uint64_t>(++run->Moves) * 7919);
      board->UnselectedTreasureCandidate = TreasureFor(*board, chance);
      board->CheckFlag = GrowthCheckFlag::TreasureCheck;
      break;
    }
    default: break;
  }
  return Format("{0} {1}", index, ToString(board->CheckFlag));
}

CONTROL_COMMAND(GrowthLock,
                "growth-lock EVENT_ID (locks again the last signed-in player's unlocked members that are "
                "not in the member deck; test control only)") {
  Require(arguments.Count() == 1);
  const auto run = RunOf(call.LastSignedIn(), ParseInt(arguments[0]));
  // Members in the deck keep their unlock, so that the stored deck can still start a run.
  run->UnlockedCardIds = run->UnlockedCardIds.Where([&](int id) { return run->MemberIds.Contains(id); });
  return ToString(run->UnlockedCardIds.Count());
}

CONTROL_COMMAND(GrowthTrain,
                "growth-train EVENT_ID AMOUNT (adds that much to each parameter of each member of the last "
                "signed-in player's run)") {
  Require(arguments.Count() == 2);
  const auto board = RunOf(call.LastSignedIn(), ParseInt(arguments[0]))->Board;
  if (!board) return "no run";
  // Adds the amount as it stands, with no lower limit and none of the bonuses of a move; the
  // answer is the sum over all members afterwards.
  for (const auto& member : board->Members)
    for (int& value : member->Parameters) value += ParseInt(arguments[1]);
  return ToString(board->Members.Select([](const auto& member) { return member->Parameters.Sum(); }).Sum());
}

CONTROL_COMMAND(GrowthCard,
                "growth-card CARD_ID [max] (what the last signed-in player's card carries of a run; with "
                "max, the card is the player's first, grown as far as it goes)") {
  Require(arguments.Any());
  const Account account = call.LastSignedIn();
  const int cardId = ParseInt(arguments[0]);
  if (arguments.Count() > 1 && arguments[1] == "max") {
    // Only a card that the player lacks is granted; an owned one is grown in place.
    if (!OwnedCard(account, cardId)) GrantCard(account, cardId);
    const auto card = OwnedCard(account, cardId);
    card->LimitBreakCount = CardMaster::Get(cardId)->MaxLimitBreakCount();
    card->Level = Level::Create(card->MaxLevel());
  }
  // Looked up again, since the card may have been granted just above, and since without "max" it
  // hasn't been looked up yet.
  const auto card = OwnedCard(account, cardId);
  if (!card) return "not owned";
  const auto overwrite = card->OverwriteParameter;
  if (!overwrite) return "own parameters";
  return Format("overwritten {0} skill {1}", Join(",", overwrite->Parameters.Select([](int v) { return ToString(v); })),
                overwrite->SkillId ? *overwrite->SkillId : 0);
}

CONTROL_COMMAND(GrowthRunCommand,
                "growth-run [EVENT_ID] (the last signed-in player's growth run: its block, flag, "
                "hand and members)") {
  const int eventId = arguments.Any() ? ParseInt(arguments[0]) : 16;
  const auto run = RunOf(call.LastSignedIn(), eventId);
  // Without a board there has been no run yet, or the last one was reset. A run played to its end
  // keeps its board and is told below as "ended".
  if (!run->Board) return Format("none finished={0} held={1}", run->FinishedRuns, run->HeldOverwriters.Count());
  const auto& board = *run->Board;
  // Each card is shown as its id and its move count, so card 1001 that moves 3 reads "1001x3".
  const auto hand =
      board.Hands.Select([](const auto& card) { return Format("{0}x{1}", card->CardId, card->MoveCount); });
  const auto members = board.Members.Select([](const auto& member) { return ToString(member->Parameters.Sum()); });
  return Format("{0} block={1}/{2} flag={3} resets={4} hand={5} members={6} finished={7} held={8}",
                run->IsStarted ? "started" : "ended", board.CurrentBlockIndex, board.Blocks.Count(),
                ToString(board.CheckFlag), board.RemainResetCount, Join(",", hand), Join(",", members),
                run->FinishedRuns, run->HeldOverwriters.Count());
}

}  // namespace DevServer
