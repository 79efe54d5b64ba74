#include <array>

#include "devserver/accounts/rewards.h"
#include "devserver/challenges/challenge_plays.h"
#include "devserver/frame/handlers.h"
#include "devserver/live/live_records.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/live/option_preset_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_mix_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/services/quest_service.h"

namespace DevServer {

/// A player's progress on one quest map.
struct QuestMapProgress : RefCounted {
  int ClearedOrder = 0;
  /// The start of the reset period that `ClearedOrder` belongs to; a new period begins the map again.
  DateTime Period;
  /// The game day that the two counts below count.
  DateTime Day;
  int RewardedPlays = 0;
  /// A play bought with the map's stock today and not yet used.
  bool IsRecovered = false;
  RECORD(QuestMapProgress, ClearedOrder, Period, Day, RewardedPlays, IsRecovered);
};

struct Quests : RefCounted {
  Map<int, Ref<QuestMapProgress>> Maps;
  std::int64_t LastPlayId = 0;
  Ref<ChallengePlay> Current;
  RECORD(Quests, Maps, LastPlayId, Current);
};

DEFINE_RECORD(QuestMapProgress);
DEFINE_RECORD(Quests);

namespace {

/// The map's progress as it stands today: a new period starts it over, a new game day gives its plays back.
Ref<QuestMapProgress> ProgressOf(const Call& call, Quests& quests, const QuestMapMaster& map) {
  Ref<QuestMapProgress>& progress = quests.Maps.GetOrAdd(map.Id);
  if (!progress) progress = New<QuestMapProgress>();
  const DateTime period = map.HasReset()
                              ? map.GetStartDate(call.Now()).AddHours(-GetValue(CommonValueType::GameLogicHours)).Date()
                              : DateTime();
  if (progress->Period != period) {
    progress->Period = period;
    progress->ClearedOrder = 0;
  }
  if (progress->Day != call.Today()) {
    progress->Day = call.Today();
    progress->RewardedPlays = 0;
    progress->IsRecovered = false;
  }
  return progress;
}

/// A quest live begins with this life; a judgement takes this much of it, JustPerfect to Miss, as the live's tuning
/// gives it (a quest plays without the passives that would only take more); a skill gives its recovery back while
/// any life is left, and so once for each of a live's skills at most.
constexpr int BeginLife = 2000;
constexpr std::array<int, 6> LifeTaken = {0, 0, 0, 0, 40, 80};
constexpr int SkillsInALive = 5;
/// The bits of an assist preset that play notes of a kind for the player: taps (with holds), scratches, the slider.
constexpr int TapAssist = 8, ScratchAssist = 4, SliderAssist = 2;
/// Notes this close to the section's end may still be in play when its sound ends, and then are judged neither way.
constexpr float UnjudgedEndSeconds = 2;

/// The most that one skill of the card gives back: its recovery at the top of its levels, or that of a skill that an
/// overwrite of the player's card of that id puts in its place.
int MostRecoveryOf(const UserResponse& user, int cardId) {
  const auto recoveryOf = [](int skillId) {
    const auto skill = SkillMaster::GetOrDefault(skillId);
    return skill ? std::max({skill->MinRecoveryValue, skill->MaxRecoveryValue, 0}) : 0;
  };
  const auto card = CardMaster::GetOrDefault(cardId);
  int most = card ? recoveryOf(card->SkillParameterPrimaryKey) : 0;
  const auto owned = user.Cards().GetValueOrDefault(cardId);
  if (owned && owned->OverwriteParameter && owned->OverwriteParameter->SkillId) {
    most = std::max(most, recoveryOf(*owned->OverwriteParameter->SkillId));
  }
  return most;
}

/// The most life that a quest live of these cards can end with after the reported judgements. A life that ran out
/// stays at none, so a live that ends with some never lost it all: it is what it began with, and what the skills gave
/// back, less what each judgement took.
int MostLifeLeft(const UserResponse& user, const Array<int>& cardIds, const Array<int>& evaluationCounts) {
  const int recovery = cardIds.Select([&](int cardId) { return MostRecoveryOf(user, cardId); }).Concat({0}).Max();
  std::int64_t most = BeginLife + std::int64_t{std::max(SkillsInALive, cardIds.Count())} * recovery;
  for (int evaluation = 0; evaluation < evaluationCounts.Count() && evaluation < std::ssize(LifeTaken); ++evaluation) {
    most -= std::int64_t{LifeTaken[evaluation]} * evaluationCounts[evaluation];
  }
  return static_cast<int>(std::clamp<std::int64_t>(most, 0, std::numeric_limits<int>::max()));
}

/// Whether a play of the block on that chart judged every note that it had to: all the notes of the block's section
/// but those that its assists play, which count nothing, and those at the section's very end. Without the chart's
/// file there is nothing to count by.
bool JudgedTheSection(Call& call, const QuestBlockMaster& block, int chartId, int assistStatus,
                      const ScoreData& score) {
  const auto chart = ReadChartNotes(call, chartId);
  if (!chart) return true;
  Array<Ref<NoteData>> notes = chart->NoteDataList;
  float end = std::numeric_limits<float>::max();
  if (block.ChartSection != ChartSectionType::Full) {
    const auto mix = MusicMixMaster::GetOrDefault({ChartMaster::Get(chartId)->MusicPrimaryKey, block.ChartSection});
    if (!mix) return true;
    notes = chart->GetSectionNotes(mix);
    end = mix->EndTime;
  }
  if (notes.IsEmpty()) return true;
  end = std::min(end, notes.Select([](const Ref<NoteData>& note) { return note->Time; }).Max());
  const auto isAssisted = [&](const NoteData& note) {
    switch (note.GetGroup()) {
      case NoteGroup::Disc: return (assistStatus & ScratchAssist) != 0;
      case NoteGroup::Slider: return (assistStatus & SliderAssist) != 0;
      default: return (assistStatus & TapAssist) != 0;
    }
  };
  const int due = notes.Count(
      [&](const Ref<NoteData>& note) { return !isAssisted(*note) && note->Time < end - UnjudgedEndSeconds; });
  return score.GetEvaluationCounts().Sum() >= due;
}

/// The conditions that a report could meet by leaving notes out: the life left and the counts of poor judgements.
bool IsMetByFewerNotes(QuestConditionType type) {
  return type != QuestConditionType::MaxCombo && type != QuestConditionType::Score;
}

int PlayableCount(const QuestMapMaster& map, const QuestMapProgress& progress) {
  return map.MaxPlayableCount - progress.RewardedPlays + (progress.IsRecovered ? 1 : 0);
}

Ref<QuestMapMaster> MapInTerm(const Call& call, int mapId) {
  const auto map = QuestMapMaster::GetOrDefault(mapId);
  Require(map != nullptr);
  Require(map->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  return map;
}

}  // namespace

HANDLE(IQuestService, GetStatusAsync) {
  const auto quests = call.Me().Get<Quests>();
  Array<Ref<QuestMapStatus>> statuses;
  for (const auto& map : QuestMapMaster::GetList()) {
    if (!map->IsValidTerm(call.Now())) continue;
    const auto progress = ProgressOf(call, *quests, *map);
    const auto status = New<QuestMapStatus>();
    status->Id = map->Id;
    status->PlayableCount = std::max(0, PlayableCount(*map, *progress));
    status->ClearedOrder = progress->ClearedOrder;
    statuses.Add(status);
  }
  return statuses;
}

/// One more rewarded play for today, bought with the map's stock; a second before the first is used is refused as
/// `LimitExceed` and costs nothing.
HANDLE(IQuestService, RecoveryAsync, int mapId) {
  const auto map = MapInTerm(call, mapId);
  Require(map->RecoveryStockId >= 1 && map->RecoveryStockAmount >= 0);
  const Account me = call.Me();
  const auto progress = ProgressOf(call, *me.Get<Quests>(), *map);
  Require(!progress->IsRecovered, ApiStatusCode::LimitExceed);
  Require(PlayableCount(*map, *progress) <= 0);
  SpendStock(me, map->RecoveryStockId, map->RecoveryStockAmount);
  progress->IsRecovered = true;
  Map<int, int> amounts;
  for (const auto& [stockId, amount] : me.Changes()->Stocks) amounts.Set(stockId, amount);
  return amounts;
}

/// A block that is open: cleared already, or the next one, within today's reach, with a rewarded play left.
HANDLE(IQuestService, StartAsync, int blockId, bool afterRecovery) {
  const auto block = QuestBlockMaster::GetOrDefault(blockId);
  Require(block != nullptr);
  const auto map = MapInTerm(call, block->MapPrimaryKey);
  const auto quests = call.Me().Get<Quests>();
  const auto progress = ProgressOf(call, *quests, *map);
  Require(block->Order <= progress->ClearedOrder + 1 && block->Order <= map->GetPlayableOrder(call.Now()),
          ApiStatusCode::ConditionNotSatisfied);
  Require(PlayableCount(*map, *progress) > 0, ApiStatusCode::LimitExceed);
  Require(!afterRecovery || progress->IsRecovered);
  return OpenPlay(quests->LastPlayId, quests->Current, blockId)->PlayId;
}

/// Once for each start. A block whose condition the report meets pays its first clear's rewards the first time and its
/// loop rewards after, and uses a rewarded play; a failed one gives nothing and costs nothing.
HANDLE(IQuestService, FinishAsync, Ref<LiveFinishRequest> request, int chartId, int deckId) {
  Require(request != nullptr);
  const Account me = call.Me();
  const auto quests = me.Get<Quests>();
  const auto play = PlayToFinish(quests->Current, request->PlayIdx);
  const auto block = QuestBlockMaster::Get(play->TargetId);
  const auto map = MapInTerm(call, block->MapPrimaryKey);
  const int playedChart = map->HasReset() ? chartId : block->ChartId;
  Require(ChartMaster::ContainsKey(playedChart));
  const auto live = New<LiveStartRequest>();
  live->SetChartIds({playedChart});
  // A map with a reset is played with the player's own deck, held to what it can bring; a block's own deck plays at
  // the block's power, with the room for skills that any deck is given.
  const JudgedPlay judged = [&] {
    if (!map->HasReset())
      return JudgedPlay(*live, request, block->DeckPower, LiveCalculator::MaxScoreMultiplier,
                        ReadChartNotes(call, *live));
    const auto deck = me.User()->UserDecks.GetValueOrDefault(deckId);
    Require(deck != nullptr);
    const DeckCeiling ceiling = CeilingOf(*me.User(), *deck);
    return JudgedPlay(*live, request, ceiling.Power, ceiling.NoteMultiplier, ReadChartNotes(call, *live));
  }();
  // The block's own deck and assists, or on a map with a reset the player's deck with every assist off.
  const Array<int> cardIds =
      map->HasReset()
          ? me.User()->UserDecks[deckId]->CardIds.Where([&](int id) { return me.User()->Cards().ContainsKey(id); })
          : QuestDeckMaster::Where([&](const auto& row) {
              return row->Id == block->DeckId;
            }).Select([](const auto& row) { return row->CardPrimaryKey; });
  const ScoreData& score = request->ScoreData;
  Require(0 <= score.Hp && score.Hp <= MostLifeLeft(*me.User(), cardIds, score.GetEvaluationCounts()));
  const auto assist = map->HasReset() ? nullptr : AssistOptionPresetMaster::GetOrDefault(block->AssistOptionPrimaryKey);
  const bool isCleared =
      block->IsSuccess(score) && (!IsMetByFewerNotes(block->ConditionType) ||
                                  JudgedTheSection(call, *block, playedChart, assist ? assist->StatusCode : 0, score));
  play->IsFinished = true;

  const auto result = New<LiveResult>();
  const auto progress = ProgressOf(call, *quests, *map);
  if (isCleared && PlayableCount(*map, *progress) > 0) {
    const bool isFirst = block->Order == progress->ClearedOrder + 1;
    for (const auto& reward : isFirst ? block->FirstRewards() : block->LoopRewards()) {
      Grant(me, reward->Category, reward->RewardId, reward->Amount);
      const auto paid = result->Rewards.Add(New<LiveReward>());
      paid->Category = reward->Category;
      paid->Id = reward->RewardId;
      paid->Num = reward->Amount;
    }
    if (isFirst) progress->ClearedOrder = block->Order;
    if (progress->IsRecovered && progress->RewardedPlays >= map->MaxPlayableCount) {
      progress->IsRecovered = false;
    } else {
      progress->RewardedPlays++;
    }
  }
  result->Inventory = me.Changes();
  return result;
}

CONTROL_COMMAND(QuestProgress, "quest MAP CLEARED|reset MAP|plays MAP USED") {
  Require(arguments.Count() >= 2);
  const auto quests = call.LastSignedIn().Get<Quests>();
  if (arguments[0] == "plays") {
    Require(arguments.Count() == 3);
    const auto map = QuestMapMaster::Get(ParseInt(arguments[1]));
    ProgressOf(call, *quests, *map)->RewardedPlays = ParseInt(arguments[2]);
    return "";
  }
  if (arguments[0] == "reset") {
    quests->Maps.Remove(ParseInt(arguments[1]));
    return "";
  }
  const auto map = QuestMapMaster::Get(ParseInt(arguments[0]));
  ProgressOf(call, *quests, *map)->ClearedOrder = ParseInt(arguments[1]);
  return "";
}

}  // namespace DevServer
