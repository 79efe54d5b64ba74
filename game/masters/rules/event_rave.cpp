/*
 * Scores the turns of a rave event and turns the outcome into an audience. RaveUserScore reduces
 * one turn to music, member and play scores, RaveScore pairs the player's turn with the
 * opponent's, and Audience goes through the songs and adds up the rewards. Sums run in 64 bits and
 * are clamped to the int range at the end, so large values saturate instead of wrapping. The trend
 * matching and deck power functions work directly from cards and master rows.
 */
#include "shared/logic/event_rave.h"

#include <algorithm>

#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/rave_masters.h"

namespace Shared {
namespace {

std::int64_t Clamp(std::int64_t value) {
  return std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

Array<int> ParametersOf(const Card& card, const IParameterCalculable* owner) {
  // Without an owner the three parameters are taken at level 1.
  const Array<int> levels = owner ? owner->GetParameterRawLevels(card.CharacterId()) : Array<int>{1, 1, 1};
  return card.GetParameters(levels);
}

}  // namespace

int EventRave::SaturatingSum(std::int64_t a, std::int64_t b) { return static_cast<int>(Clamp(a + b)); }

// Adds up the clubs in 64 bits; a negative total becomes 0.
int EventRave::AudienceTotal(const Map<int, int>& audienceByClub) {
  std::int64_t total = 0;
  for (const int count : audienceByClub.Values()) total += count;
  return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

RaveUserScore::RaveUserScore(const EventRavePlayTurn& turn) {
  // The marker goes before any sum: added to anything it would leave the range.
  if (turn.RecordingScore == EventRave::UnmeasurableScore) {
    constexpr int Marker = EventRave::UnmeasurableScore;
    // The penalties are not set here and keep their defaults.
    MusicTrendScore = MusicScore = MemberScore = RecordingScore = DeckPowerScore = PlayScore = Marker;
    MemberScores = {Marker, Marker, Marker, Marker};
    return;
  }
  std::int64_t trend = 0;
  for (const int groupId : turn.MusicTrendGroupIds) trend += Game::EventRaveMusicTrendGroupMaster::Get(groupId)->EffectValue;
  MusicTrendScore = static_cast<int>(Clamp(trend));
  SameSelectPenalty = turn.PlayerSameSelectPenalty;
  AllSameSelectPenalty = turn.AllSameSelectPenalty;
  RepeatPenalty = turn.RepeatPenalty;
  // Penalties are added, so one that lowers the score must be negative: a trend of 120 with -20, 0
  // and -10 gives 90. The unclamped trend is used, so clamping happens once, after the penalties.
  MusicScore = static_cast<int>(Clamp(trend + SameSelectPenalty + AllSameSelectPenalty + RepeatPenalty));
  std::int64_t members = 0;
  for (int slot = 0; slot < EventRaveData::PartyDeckCount; ++slot) {
    std::int64_t sum = 0;
    // A slot without matched trends scores 0, and an id without a row is skipped.
    if (const auto* ids = turn.MemberTrendIds.Find(slot)) {
      for (const int id : *ids)
        if (const auto row = Game::EventRaveMemberTrendMaster::GetOrDefault(id)) sum += row->EffectValue;
    }
    MemberScores[slot] = static_cast<int>(Clamp(sum));
    // Adds the unclamped sum, so MemberScore can differ from the sum of MemberScores once a slot
    // saturates.
    members += sum;
  }
  MemberScore = static_cast<int>(Clamp(members));
  RecordingScore = turn.RecordingScore;
  DeckPowerScore = turn.DeckPowerScore;
  PlayScore = EventRave::SaturatingSum(RecordingScore, DeckPowerScore);
}

bool RaveUserScore::IsUnmeasurable() const { return RecordingScore == EventRave::UnmeasurableScore; }

// The index must be valid in both turn lists, as neither is checked here.
RaveScore::RaveScore(const EventRavePlayResult& result, int index)
    : User(*result.UserTurns[index]), Npc(*result.NPCTurns[index]) {}

// Adds three votes of 1, 0 or -1, giving -3 to 3. Winning music, losing members and drawing play
// gives 0, a draw.
int RaveScore::ResultStatus() const {
  return EventRave::CompareVote(User.MusicScore, Npc.MusicScore) +
         EventRave::CompareVote(User.MemberScore, Npc.MemberScore) +
         EventRave::CompareVote(User.PlayScore, Npc.PlayScore);
}

int EventRave::CompareVote(int player, int opponent) { return player > opponent ? 1 : player < opponent ? -1 : 0; }

// Gives the player's share of the votes, from 0 to 1. The sums are 64-bit so that two large scores
// do not overflow.
float EventRave::VotingRate(int player, int opponent) {
  const std::int64_t p = player;
  const std::int64_t e = opponent;
  if (p >= 0 && e >= 0) return p + e == 0 ? 0.5f : static_cast<float>(static_cast<double>(p) / static_cast<double>(p + e));
  // Both below zero: the score closer to zero gets the larger share. For -100 against -300, 1 -
  // 100/400 gives 0.75.
  if (p < 0 && e < 0) return static_cast<float>(1.0 - static_cast<double>(p) / static_cast<double>(p + e));
  // With just one score below zero a ratio could leave the range 0 to 1, so the higher side takes
  // everything.
  return p > e ? 1.0f : 0.0f;
}

int EventRave::DeckPowerScore(const Array<Ref<Card>>& unitCards, const IParameterCalculable* owner) {
  std::int64_t sum = 0;
  for (const auto& card : unitCards) {
    if (!card || !card->Master()) continue;
    for (const int value : ParametersOf(*card, owner)) sum += value;
  }
  // A tenth of the summed parameters, with the remainder dropped: 12345 gives 1234. Dividing
  // before clamping keeps sums above the int range exact.
  return static_cast<int>(Clamp(sum / 10));
}

// Returns the ids that fit the card, in the order of trendIds. Ids without a row and categories
// not listed below match nothing.
Array<int> EventRave::MatchingMemberTrends(const Card& card, const Array<int>& trendIds,
                                           const IParameterCalculable* owner) {
  const auto master = card.Master();
  if (!master) return {};
  Array<int> matched;
  for (const int id : trendIds) {
    const auto trend = Game::EventRaveMemberTrendMaster::GetOrDefault(id);
    if (!trend) continue;
    bool matches = false;
    switch (trend->Category) {
      case RaveMemberTrendGroupCategory::Unit: matches = master->Character()->LatestCharacter()->UnitPrimaryKey == trend->TrendValue; break;
      case RaveMemberTrendGroupCategory::Character: matches = card.CharacterId() == trend->TrendValue; break;
      case RaveMemberTrendGroupCategory::Attribute: matches = master->AttributePrimaryKey == trend->TrendValue; break;
      case RaveMemberTrendGroupCategory::Parameter:
        // Compares the index of the card's highest parameter. The owner's parameter levels count,
        // so the same card can match differently for another player.
        matches = Game::CardMaster::GetMaxParameterIndex(ParametersOf(card, owner)) == trend->TrendValue;
        break;
      case RaveMemberTrendGroupCategory::Rarity: matches = master->RarityPrimaryKey == trend->TrendValue; break;
      default: break;
    }
    if (matches) matched.Add(id);
  }
  return matched;
}

Array<int> EventRave::MatchingMusicTrendGroups(int musicId, const Map<int, Array<int>>& musicTrends) {
  Array<int> groups;
  for (const auto& [groupId, musicIds] : musicTrends)
    if (musicIds.Contains(musicId)) groups.Add(groupId);
  return groups;
}

Ref<EventRaveAudience> EventRave::Audience(const EventRavePlayResult& result, int ravePoints, bool flyer,
                                           int flyerBonusPerMille) {
  int won = 0;
  std::int64_t matches = 0;
  std::int64_t votes = 0;
  // Stops at the shorter list, so a song that one side has not played is not counted.
  for (int song = 0; song < result.UserTurns.Count() && song < result.NPCTurns.Count(); ++song) {
    const RaveScore score(result, song);
    // A drawn song counts as won, and a tied vote below counts as well. A song can therefore add
    // up to three votes.
    if (score.ResultStatus() >= 0) ++won;
    for (const auto& pair : {std::pair{score.User.MusicScore, score.Npc.MusicScore},
                             std::pair{score.User.MemberScore, score.Npc.MemberScore},
                             std::pair{score.User.PlayScore, score.Npc.PlayScore}})
      if (CompareVote(pair.first, pair.second) >= 0) ++votes;
    const auto& turn = *result.UserTurns[song];
    // Just the player's matches count: each music group and each member trend in each slot adds
    // one.
    matches += turn.MusicTrendGroupIds.Count();
    for (const auto& [slot, ids] : turn.MemberTrendIds) matches += ids.Count();
  }
  const auto audience = New<EventRaveAudience>();
  audience->BaseScore = BaseAudience * ravePoints;
  audience->VictoryOrDefeatScore = IsWin(won) ? VictoryAudience * ravePoints : 0;
  audience->MatchingScore = static_cast<int>(Clamp(matches * AudiencePerTrendMatch * ravePoints));
  audience->JudgementScore = static_cast<int>(Clamp(votes * AudiencePerVote * ravePoints));
  std::int64_t total = std::int64_t{audience->BaseScore} + audience->VictoryOrDefeatScore + audience->MatchingScore +
                       audience->JudgementScore;
  // The bonus is in thousandths, so a total of 200 with 500 becomes 200 * 1500 / 1000 = 300. It
  // applies to the whole sum, before clamping.
  if (flyer) total = total * (1000 + flyerBonusPerMille) / 1000;
  audience->AddCount = static_cast<int>(Clamp(total));
  return audience;
}

}  // namespace Shared
