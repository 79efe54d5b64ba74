/*
 * Keeps the state of one growth board and changes it by the server's answers. A move is requested,
 * checked by Fits, compared with the field effects held so far and only then applied; a redeal of
 * the hand follows the same pattern of checking before storing. Copies of the earlier members and
 * hand are kept beside the current ones, so that a change can be shown from old to new. Apply does
 * not touch the next battle or the background index, which have their own methods.
 */
#include "game/events/growth/event_growth_map_model.h"

#include "engine/core/random.h"
#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/story.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_episodes.h"
#include "game/app/player_updates.h"
#include "game/app/term_filter.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_board_masters.h"

namespace Game {
namespace {

// The highest bonus counts and they do not add up: 1.2 and 1.5 give 1.5. Starting from 1, no
// effects, or only lower ones, give 1.
double TrainingBonusOf(const Array<Ref<GrowthFieldEffect>>& effects) {
  double rate = 1;
  for (const auto& effect : effects)
    if (effect && effect->Detail) rate = std::max(rate, effect->Detail->ToTrainingBonusValue());
  return rate;
}

IEventGrowthService Service() { return ApiClient::Create<IEventGrowthService>(); }

}  // namespace

// The previous members and hand start as clones of the current ones, so a first comparison finds
// no change. The layout is looked up through `_eventMaster`, because `master` has been moved from
// by then.
EventGrowthMapModel::EventGrowthMapModel(Ref<Game::EventMaster> master, const Ref<GrowthMapStatus>& status)
    : _eventMaster(std::move(master)),
      _blocks(status->Blocks),
      _currentBlockIndex(status->CurrentBlockIndex),
      _members(status->Members),
      _previousMembers(Clone(status->Members)),
      _hand(status->Hands),
      _previousHand(Clone(status->Hands)),
      _fieldEffects(status->FieldEffects),
      _trainingBonusRate(TrainingBonusOf(status->FieldEffects)),
      _cardRemainResetCount(status->RemainResetCount),
      _unselectedTreasureCandidate(status->UnselectedTreasureCandidate),
      _pendingFlag(status->CheckFlag),
      _layoutConfigMaster(GrowthMapLayoutConfigMaster::Get(_eventMaster->Id)) {
  // Comes before anything that reads the current block, as IsClearedCurrentVS does just below.
  if (_blocks.IsEmpty() || !_blocks.HasIndex(_currentBlockIndex)) throw InvalidOperationError("The board has no such block.");
  // On a beaten battle the search begins one block further on, or it would find that same battle
  // again; the last index is the limit.
  SetNextVsBlockInformation(IsClearedCurrentVS() ? std::min(_blocks.Count() - 1, _currentBlockIndex + 1)
                                                 : _currentBlockIndex);
  _currentBackgroundIndex = _layoutConfigMaster->GetCurrentBackgroundChangeBlockIndex(_currentBlockIndex);
}

namespace {

// Id 0 passes as a card that is not set. Hand cards may have it; members may not, since
// AreWholeMembers also asks for an id above 0.
bool IsKnownCard(int cardId) { return cardId == 0 || CardMaster::GetOrDefault(cardId) != nullptr; }

bool AreWholeMembers(const Array<Ref<GrowthMember>>& members) {
  return members.All([](const auto& member) {
    return member && member->Parameters.Count() == 3 && member->CardId > 0 && IsKnownCard(member->CardId);
  });
}

bool AreWholeCards(const Array<Ref<GrowthActionCard>>& cards) {
  return cards.All([](const auto& card) { return card && IsKnownCard(card->CardId); });
}

}  // namespace

bool EventGrowthMapModel::IsWhole(const GrowthMapStatus& status) {
  // All is true for an empty list, so blocks and members are also asked for Any. An empty hand, or
  // no field effects, is accepted.
  return status.Blocks.Any() && status.Blocks.All([](const auto& block) { return block != nullptr; }) &&
         status.Blocks.HasIndex(status.CurrentBlockIndex) && status.Members.Any() && AreWholeMembers(status.Members) &&
         AreWholeCards(status.Hands) &&
         status.FieldEffects.All([](const auto& effect) { return effect && effect->Detail; });
}

// Returns the model's own array by reference, not a copy; clone it to keep the contents past the
// next move.
const Array<Ref<GrowthMember>>& EventGrowthMapModel::GetMembers(bool isPrevData) const {
  return isPrevData ? _previousMembers : _members;
}

const Array<Ref<GrowthActionCard>>& EventGrowthMapModel::GetActionCards(bool isPrevData) const {
  return isPrevData ? _previousHand : _hand;
}

bool EventGrowthMapModel::IsClearedCurrentVS() const {
  return CurrentBlock()->Category == GrowthBlockCategory::VS && _pendingFlag != GrowthCheckFlag::LiveBeforeCheck;
}

void EventGrowthMapModel::SetNextVsBlockInformation(int targetIndex) {
  const auto [block, index] = GetNearBlockData(GrowthBlockCategory::VS, targetIndex);
  // The search may begin after a beaten battle, but the distance is still counted from where the
  // player stands. On a beaten battle at 5 with the next at 10, the search starts at 6 and the
  // distance is 5.
  const int start = IsClearedCurrentVS() ? _currentBlockIndex : targetIndex;
  _nextVsBlock.SetValue({block, std::max(0, index - start)});
}

std::pair<Ref<GrowthBlock>, int> EventGrowthMapModel::GetNearBlockData(GrowthBlockCategory category,
                                                                       int blockIndex) const {
  // The starting block itself counts, so a search from a battle finds that battle. A negative
  // start is read as 0.
  for (int index = std::max(0, blockIndex); index < _blocks.Count(); ++index)
    if (_blocks[index]->Category == category) return {_blocks[index], index};
  // A board ends on a battle; one that does not has its end as the limit.
  return {nullptr, _blocks.Count() - 1};
}

// A move stops at the next battle: from 3 with a battle at 6, a move of 5 ends at min(8, 6) = 6.
// On an unbeaten battle the limit is the block itself, so the destination does not change.
int EventGrowthMapModel::DestinationOf(int moveCount) const {
  const int from = IsClearedCurrentVS() ? std::min(_blocks.Count() - 1, _currentBlockIndex + 1) : _currentBlockIndex;
  return std::min(_currentBlockIndex + moveCount, GetNearBlockData(GrowthBlockCategory::VS, from).second);
}

// Answers and remembers in one step: a change of background gives true once, and a second call for
// the same block gives false. Act on the answer when it comes.
bool EventGrowthMapModel::ShouldLoadNextBackground() {
  const int index = _layoutConfigMaster->GetCurrentBackgroundChangeBlockIndex(_currentBlockIndex);
  if (index == _currentBackgroundIndex) return false;
  _currentBackgroundIndex = index;
  return true;
}

// A block that names its episode gets that one or, if the id is unknown, none at all. Otherwise
// one is picked at random from those of the block's kind with a character of this event, so two
// calls may play different ones. With no episode found it ends quietly.
Task<> EventGrowthMapModel::PlayGrowthEpisodeAsync(Ref<GrowthBlock> block) const {
  Ref<GrowthEpisodeMaster> episode;
  if (block->EpisodeId) {
    episode = GrowthEpisodeMaster::GetOrDefault(*block->EpisodeId);
  } else {
    const auto& characters = _eventMaster->EpisodeCharacters;
    const auto candidates = GrowthEpisodeMaster::Where([&](const auto& row) {
      const auto character = CharacterMaster::GetOrDefault(row->CharacterPrimaryKey);
      return row->MapBlockCatgory == block->Category && character &&
             character->IdHistories.Any([&](int id) { return characters.Contains(id); });
    });
    if (candidates.Any()) episode = Random::Pick(candidates);
  }
  if (!episode) co_return;
  co_await Routes::PlayEpisode.OpenAsync(Player::Episodes().GetOrCreateEpisode(EpisodeCategory::Growth, episode->Id));
}

void EventGrowthMapModel::UpdateGrowthMember(const Ref<GrowthMember>& member) {
  const int index = _members.FindIndex([&](const auto& each) { return each->CardId == member->CardId; });
  // A member of another run changes nothing here.
  if (index < 0) return;
  // Copied before the replacement, so the previous list still holds the member's old values.
  _previousMembers = Clone(_members);
  _members[index] = member;
}

// Gives the added effects first, then the removed ones, matched by timestamp alone. Held stamps 1
// and 2 against new stamps 2 and 3 give 3 as added and 1 as removed; an effect with the same stamp
// but another detail is in neither list.
std::pair<Array<Ref<GrowthFieldEffect>>, Array<Ref<GrowthFieldEffect>>> EventGrowthMapModel::GetFieldEffectDiff(
    const Array<Ref<GrowthFieldEffect>>& newEffects) const {
  const auto keeps = [](const Array<Ref<GrowthFieldEffect>>& effects, const Ref<GrowthFieldEffect>& effect) {
    return effects.Any([&](const auto& each) { return each->Timestamp == effect->Timestamp; });
  };
  return {newEffects.Where([&](const auto& effect) { return !keeps(_fieldEffects, effect); }),
          _fieldEffects.Where([&](const auto& effect) { return !keeps(newEffects, effect); })};
}

Task<GrowthMoveOutcome> EventGrowthMapModel::RequestMoveBlockAsync(int actionCardId) {
  const Ref<GrowthMoveResult> result = co_await UnlessEventEndedAsync(
      Service().MoveToAsync.Handling(TermEnded)(_eventMaster->Id, actionCardId), _eventMaster);
  if (!Fits(result)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a growth move");
  // Has to come before Apply, which replaces the effects compared here; afterwards both lists
  // would be empty.
  auto [added, removed] = GetFieldEffectDiff(result->FieldEffects);
  Apply(result);
  co_return GrowthMoveOutcome{result, std::move(added), std::move(removed)};
}

bool EventGrowthMapModel::Fits(const Ref<GrowthMoveResult>& result) const {
  // The position may stay or go forward, never back, and the number of members must not change.
  // The indices of affected blocks are checked because Apply writes to them directly.
  return _blocks.HasIndex(result->CurrentBlockIndex) && result->CurrentBlockIndex >= _currentBlockIndex &&
         result->Members.Count() == _members.Count() && AreWholeMembers(result->Members) &&
         AreWholeCards(result->Hands) &&
         result->FieldEffects.All([](const auto& effect) { return effect && effect->Detail; }) &&
         result->AffectedBlocks.Entries().All(
             [&](const auto& entry) { return _blocks.HasIndex(entry.Key) && entry.Value != nullptr; });
}

void EventGrowthMapModel::Apply(const Ref<GrowthMoveResult>& result) {
  _currentBlockIndex = result->CurrentBlockIndex;
  // Each copy is taken before its list is replaced; the other way round, old and new would be
  // equal.
  _previousMembers = Clone(_members);
  _members = result->Members;
  _previousHand = Clone(_hand);
  _hand = result->Hands;
  _fieldEffects = result->FieldEffects;
  _trainingBonusRate = TrainingBonusOf(_fieldEffects);
  for (const auto& [index, block] : result->AffectedBlocks) _blocks[index] = block;
}

Task<Array<Ref<GrowthActionCard>>> EventGrowthMapModel::ResetActionCardsAsync() {
  const Ref<GrowthResetActionCardResult> result = co_await UnlessEventEndedAsync(
      Service().ResetActionCardsAsync.Handling(TermEnded)(_eventMaster->Id), _eventMaster);
  // No resets left is a valid answer, a count below zero is not. The check stands before the
  // stamina, the count and the hand are updated.
  if (!AreWholeCards(result->ActionCards) || result->RemainResetCount < 0)
    co_await ErrorHandlingFilter::RefuseAnswerAsync("a growth hand");
  Player::UpdateStamina(result);
  _cardRemainResetCount = result->RemainResetCount;
  // The next move's changes of level are read against this hand, the one that the slots show.
  _hand = result->ActionCards;
  // A clone, because the same cards are also returned to the caller, and a level written to them
  // later must not reach this copy.
  _previousHand = Clone(_hand);
  co_return result->ActionCards;
}

}  // namespace Game
