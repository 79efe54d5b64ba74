// The slot event's machine: every spin is drawn here from the reward and staging tables, costs the event's medals at
// the chosen multiplier and pays its prize at once; the machine's chance count, the bonus time that a big win starts
// or lengthens, and its paid extensions. A live in the event earns medals, and more event points in the bonus time.

#include <cmath>

#include "devserver/accounts/rewards.h"
#include "devserver/events/event_schedule.h"
#include "devserver/events/event_standings.h"
#include "devserver/frame/handlers.h"
#include "devserver/gacha/draw_chance.h"
#include "devserver/live/live_plays.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/slot_masters.h"
#include "shared/logic/event_slot.h"
#include "shared/objects/card.h"
#include "shared/objects/deck.h"
#include "shared/services/event_slot_service.h"

namespace DevServer {
namespace {

/// The player's machine in one slot event.
struct SlotMachine : RefCounted {
  int ChanceTimeCount = 0;
  /// None until a big win first started one.
  Ref<SlotBonusTime> BonusTime;
  /// The medals that the last live earned before its bonuses.
  int LastLiveMedals = 0;
  int Spins = 0;
  RECORD(SlotMachine, ChanceTimeCount, BonusTime, LastLiveMedals, Spins);
};
DEFINE_RECORD(SlotMachine);

struct SlotMachines : RefCounted {
  /// By event.
  Map<int, Ref<SlotMachine>> Machines;
  /// Reward rows that the next spins draw, as `slot-plan` sets them, before chance does; and their stagings, 0 for one
  /// drawn by chance.
  Array<int> PlannedRewards;
  Array<int> PlannedEffects;
  /// The chance time that the next spin adds, when planned.
  int PlannedChance = -1;
  RECORD(SlotMachines, Machines, PlannedRewards, PlannedEffects, PlannedChance);
};
DEFINE_RECORD(SlotMachines);

/// A chance time lasts this many spins at the single bet; a spin at a higher multiplier takes that many of them.
constexpr int ChanceTimeSpins = 10;
/// Medals that a live earns for each event point before bonuses.
constexpr int PointsPerMedal = 4;

Ref<SlotMachine> MachineOf(const Account& account, int eventId) {
  auto& machine = account.Get<SlotMachines>()->Machines.GetOrAdd(eventId);
  if (!machine) machine = New<SlotMachine>();
  return machine;
}

/// The largest multiplier that the machine offers now: the chance count while it is 1 to 9, else the maximum.
int MaxBetOf(int chanceTimeCount) {
  return chanceTimeCount >= 1 && chanceTimeCount < EventSlotData::MaxMultiplier ? chanceTimeCount
                                                                                : EventSlotData::MaxMultiplier;
}

template <class Row>
Ref<Row> PickWeighted(const Array<Ref<Row>>& rows, const std::function<int(const Row&)>& weight) {
  int total = 0;
  for (const auto& row : rows) total += std::max(weight(*row), 0);
  Require(total > 0, ApiStatusCode::DataError);
  int roll = static_cast<int>(DrawChance().NextDouble() * total);
  for (const auto& row : rows) {
    roll -= std::max(weight(*row), 0);
    if (roll < 0) return row;
  }
  return rows.Last();
}

SlotSpecificBonusMaster::Owned OwnedBonusCards(const Account& account, int eventId) {
  const auto bonus = SlotSpecificBonusMaster::GetOrDefault(eventId);
  return bonus ? bonus->CountOwned(account.User()->Cards()) : SlotSpecificBonusMaster::Owned();
}

Ref<EventMaster> SlotEvent(const Call& call, int eventId) {
  const auto event = EventInTerm(call, eventId);
  Require(event->Type == EventType::Slot && event->StockId > 0 && event->StockAmountPerUse > 0,
          ApiStatusCode::DataError);
  return event;
}

/// A big win runs the bonus time on from its end, or from now once it has ended, by the first step's time; never past
/// the close of the event.
void StartOrLengthenBonusTime(const Account& account, const EventMaster& event, SlotMachine& machine, DateTime now) {
  const auto step = EventSlot::GetSlotBonusTimeMaster(event.Id, 0);
  if (!step) return;
  const int window = GetValue(CommonValueType::EventSlotExtendableBonusTimeSeconds);
  const auto bonus = New<SlotBonusTime>();
  const DateTime end = machine.BonusTime ? machine.BonusTime->EndDate : DateTime();
  const bool isRunning = end > now;
  // An ended bonus time whose window is still open keeps its chain of extensions.
  bonus->ExtendCount = machine.BonusTime && end.AddSeconds(window) > now ? machine.BonusTime->ExtendCount : 0;
  bonus->EndDate =
      std::min((isRunning ? end : now).AddSeconds(step->GetExtendSeconds(OwnedBonusCards(account, event.Id))),
               event.ReceptionCloseDate);
  if (bonus->EndDate <= now) return;
  machine.BonusTime = bonus;
}

bool IsBonusTime(const SlotMachine& machine, DateTime now) {
  return machine.BonusTime && machine.BonusTime->EndDate > now;
}

/// A live earns medals for its points, raised by the event's bonus cards among the deck's first four, then multiplied
/// by the boost as the points are.
void AfterPlay(const Account& account, const EventMaster& event, const LiveStartRequest& start, int) {
  const auto machine = MachineOf(account, event.Id);
  const int base = machine->LastLiveMedals;
  if (base <= 0 || event.StockId <= 0) return;
  int cardBonus = 0;
  const auto bonus = EventSpecificBonusMaster::GetOrDefault(event.Id);
  const auto deck = account.User()->UserDecks.GetValueOrDefault(start.DeckId);
  if (bonus && deck) {
    for (int i = 0; i < std::min(deck->CardIds.Count(), Deck::MainCardInDeckCount); ++i) {
      if (const auto card = CardMaster::GetOrDefault(deck->CardIds[i])) cardBonus += bonus->GetPointBonusPercent(card);
    }
  }
  const int withCards = base + static_cast<int>(static_cast<float>(base) * static_cast<float>(cardBonus) / 100.0f);
  // The boost is the number of times the live was paid for, as its points' is: medals spent on it count each price
  // once.
  const int boost = std::max(PaidTimes(start), 1);
  Grant(account, RewardCategory::Stock, event.StockId, withCards * boost);
}

/// A live started in the bonus time counts in it, however late its finish comes. Its rate raises the points after the
/// boost, in single floats, as the results add it to the total that they show.
void AfterLive(const Account& account, const EventMaster& event, int earned, int boosted, DateTime startedAt) {
  const auto machine = MachineOf(account, event.Id);
  machine->LastLiveMedals = earned / PointsPerMedal;
  if (IsBonusTime(*machine, startedAt)) {
    const auto step = EventSlot::GetSlotBonusTimeMaster(event.Id, machine->BonusTime->ExtendCount);
    const auto main = event.GetAggregationOrDefault(EventAggregationType::MainAddPoint);
    if (step && main) {
      const int rate = step->GetRawPointRate(OwnedBonusCards(account, event.Id));
      const int raised = static_cast<int>(std::floor(static_cast<float>(rate) / 1000.0f * static_cast<float>(boosted)));
      const int extra = raised - boosted;
      if (extra > 0) AddEventPoints(account, main->Id, EventRank::MainNumber, extra);
    }
  }
}

void Fill(const Account& account, const EventMaster& event, EventDataBase& data, bool afterLive) {
  auto& slot = static_cast<EventSlotData&>(data);
  const auto machine = MachineOf(account, event.Id);
  slot.ChanceTimeCount = machine->ChanceTimeCount;
  slot.SlotBonusTime = machine->BonusTime;
  slot.ResultGetMedalBaseAmount = afterLive ? machine->LastLiveMedals : 0;
}

const bool registered =
    RegisterEventTypeState(EventType::Slot, {.AfterLive = AfterLive, .AfterPlay = AfterPlay, .Fill = Fill});

}  // namespace

HANDLE(IEventSlotService, PlaySlotAsync, int eventId, int drawMultiplier) {
  const Account me = call.Me();
  const auto event = SlotEvent(call, eventId);
  const auto machine = MachineOf(me, eventId);
  // The machine offers the single bet and its largest one, and nothing in between.
  Require(drawMultiplier == 1 || drawMultiplier == MaxBetOf(machine->ChanceTimeCount), ApiStatusCode::BadRequest);
  SpendStock(me, event->StockId, event->StockAmountPerUse * drawMultiplier);

  const bool isChanceTime = machine->ChanceTimeCount > 0;
  auto& planned = me.Get<SlotMachines>()->PlannedRewards;
  auto& plannedEffects = me.Get<SlotMachines>()->PlannedEffects;
  Ref<SlotRewardMaster> reward;
  Ref<SlotEffectMaster> plannedEffect;
  if (planned.Any()) {
    reward = SlotRewardMaster::GetOrDefault(planned.First());
    planned.RemoveAt(0);
    if (plannedEffects.Any()) {
      plannedEffect = SlotEffectMaster::GetOrDefault(plannedEffects.First());
      plannedEffects.RemoveAt(0);
    }
  }
  if (!reward) {
    reward = PickWeighted<SlotRewardMaster>(SlotRewardMaster::GetList(), [&](const SlotRewardMaster& row) {
      return isChanceTime ? row.ChanceTimeRate : row.NormalRate;
    });
  }
  const auto stagings = SlotEffectMaster::GetList().Where(
      [&](const Ref<SlotEffectMaster>& row) { return row->EffectId == reward->EffectId; });
  Require(stagings.Any(), ApiStatusCode::DataError);
  const auto effect = plannedEffect && plannedEffect->EffectId == reward->EffectId
                          ? plannedEffect
                          : PickWeighted<SlotEffectMaster>(stagings, [&](const SlotEffectMaster& row) {
                              return std::max(isChanceTime ? row.ChanceTimeRate : row.NormalRate, 1);
                            });

  if (isChanceTime) machine->ChanceTimeCount -= std::min(drawMultiplier, machine->ChanceTimeCount);
  int& plannedChance = me.Get<SlotMachines>()->PlannedChance;
  const bool startsChance =
      plannedChance >= 0 ? plannedChance > 0 : DrawChance().NextDouble() * 1000 < effect->ToChanceRate;
  if (startsChance) machine->ChanceTimeCount += plannedChance > 0 ? plannedChance : ChanceTimeSpins;
  plannedChance = -1;
  ++machine->Spins;

  if (reward->Amount > 0) Grant(me, RewardCategory::Stock, reward->StockPrimaryKey, reward->Amount * drawMultiplier);

  const auto answer = New<SlotResult>();
  if (reward->EffectId == 1) {
    const auto before = machine->BonusTime ? machine->BonusTime->EndDate : DateTime();
    StartOrLengthenBonusTime(me, *event, *machine, call.Now());
    if (machine->BonusTime && machine->BonusTime->EndDate != before) answer->SlotBonusTime = machine->BonusTime;
  }
  answer->SlotRewardId = reward->Id;
  answer->SlotEffectId = effect->Id;
  answer->ChanceTimeCount = machine->ChanceTimeCount;
  answer->Stocks = me.Changes()->Stocks;
  return answer;
}

HANDLE(IEventSlotService, ExtendBonusTimeAsync, int eventId, int extendCount) {
  const Account me = call.Me();
  const auto event = SlotEvent(call, eventId);
  Require(TermAt(*event, call.Now()) == EventTerm::Opening, ApiStatusCode::TermsNotValid);
  Require(extendCount >= 1, ApiStatusCode::BadRequest);
  const auto machine = MachineOf(me, eventId);
  // Only a bonus time that a spin started can be extended, while it runs or in the window after it.
  Require(machine->BonusTime != nullptr, ApiStatusCode::ConditionNotSatisfied);
  const DateTime now = call.Now();
  const int window = GetValue(CommonValueType::EventSlotExtendableBonusTimeSeconds);
  const DateTime end = machine->BonusTime->EndDate;
  Require(end.AddSeconds(window) > now, ApiStatusCode::ConditionNotSatisfied);
  Require(EventSlot::GetSlotBonusTimeMaster(eventId, 0) != nullptr, ApiStatusCode::DataError);

  const int base = machine->BonusTime->ExtendCount;
  const auto quote = SlotBonusTimeMaster::GetExtendDate(event, extendCount, base, OwnedBonusCards(me, eventId));
  Require(quote.Count == extendCount && quote.EndDate > now, ApiStatusCode::LimitExceed);
  for (const auto& [stockId, amount] : quote.Costs) SpendStock(me, stockId, amount);
  const auto bonus = New<SlotBonusTime>();
  bonus->EndDate = quote.EndDate;
  bonus->ExtendCount = base + extendCount;
  machine->BonusTime = bonus;
  return std::pair(me.Changes(), bonus);
}

namespace {

std::string Describe(const SlotMachine& machine) {
  return Format("chance {0} spins {1} bonus {2} extended {3}", machine.ChanceTimeCount, machine.Spins,
                machine.BonusTime ? machine.BonusTime->EndDate.ToString("MM/dd HH:mm:ss") : std::string("none"),
                machine.BonusTime ? machine.BonusTime->ExtendCount : 0);
}

}  // namespace

// The next spins of the player who signed in last draw these reward rows, each with the staging after its colon or one
// drawn by chance; `chance:N` makes the next add N to the chance count (0: none).
CONTROL_COMMAND(PlanSlotSpins, "slot-plan REWARD_ID[:EFFECT_ID]... [chance:N]") {
  const auto machines = call.LastSignedIn().Get<SlotMachines>();
  machines->PlannedRewards.Clear();
  machines->PlannedEffects.Clear();
  for (const auto& word : arguments) {
    if (word.starts_with("chance:")) {
      machines->PlannedChance = ParseInt(word.substr(7));
      continue;
    }
    const auto parts = Split(word, ':');
    const int id = ParseInt(parts[0]);
    Require(SlotRewardMaster::GetOrDefault(id) != nullptr);
    machines->PlannedRewards.Add(id);
    machines->PlannedEffects.Add(parts.Count() > 1 ? ParseInt(parts[1]) : 0);
  }
  return "";
}

// The player's machine in a slot event; `chance:N` sets its chance count, `bonus:MINUTES` ends its bonus time so many
// minutes from now (negative: ended that long ago), `extended:N` its chain of extensions.
CONTROL_COMMAND(SlotMachineCommand, "slot-machine EVENT_ID [chance:N] [bonus:MINUTES] [extended:N]") {
  const auto machine = MachineOf(call.LastSignedIn(), ParseInt(arguments[0]));
  for (const auto& word : arguments.Skip(1)) {
    const auto parts = Split(word, ':');
    Require(parts.Count() == 2);
    if (parts[0] == "chance") {
      machine->ChanceTimeCount = ParseInt(parts[1]);
    } else if (parts[0] == "bonus") {
      if (!machine->BonusTime) machine->BonusTime = New<SlotBonusTime>();
      machine->BonusTime->EndDate = call.Now().AddSeconds(ParseInt(parts[1]) * 60.0);
    } else if (parts[0] == "extended") {
      if (!machine->BonusTime) machine->BonusTime = New<SlotBonusTime>();
      machine->BonusTime->ExtendCount = ParseInt(parts[1]);
    } else {
      Require(false);
    }
  }
  return Describe(*machine);
}

}  // namespace DevServer
