#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/gacha/draw_chance.h"
#include "devserver/gacha/gacha_extras.h"
#include "devserver/home/present_box.h"
#include "devserver/missions/mission_progress.h"
#include "engine/core/random.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/items/stock_master.h"
#include "shared/services/gacha_service.h"

namespace DevServer {
namespace {

/// How often the player has drawn one option, and on which day, for options that start again every day.
struct DrawCount : RefCounted {
  int Count = 0;
  DateTime Day;
  RECORD(DrawCount, Count, Day);
};

/// An audition in progress: results drawn for free, one of which the player may adopt.
struct AuditionRecord : RefCounted {
  int LimitCount = 0;            // Adoptions so far.
  Array<Array<int>> Candidates;  // The card ids of each result drawn, in order.
  RECORD(AuditionRecord, LimitCount, Candidates);
};

/// The player's standing in the gachas.
struct GachaRecord : RefCounted {
  Map<int, Ref<DrawCount>> Draws;  // By draw option id.
  std::int64_t LastLogId = 0;
  Map<int, int> SelectBonusCounts;          // By gacha id: cards drawn towards the next select bonus.
  Map<int, Ref<AuditionRecord>> Auditions;  // By gacha id.
  Map<int, int> FesGauges;                  // By gacha id: the festival gauge, which starts again when full.
  Map<int, int> BonusCounts;                // By gacha id: cards drawn towards the main bonus.
  Map<int, int> RandomBonusCounts;          // By gacha id: cards drawn towards the next random bonus.
  RECORD(GachaRecord, Draws, LastLogId, SelectBonusCounts, Auditions, FesGauges, BonusCounts, RandomBonusCounts);
};
DEFINE_RECORD(AuditionRecord);
DEFINE_RECORD(DrawCount);
DEFINE_RECORD(GachaRecord);

/// The draws of an option so far; a daily option counts only today's.
int DrawsSoFar(const Account& account, const Ref<GachaDrawMaster>& draw) {
  const auto found = account.Get<GachaRecord>()->Draws.GetValueOrDefault(draw->Id);
  if (!found) return 0;
  if (draw->IsResetLimitEveryday && found->Day != account.CurrentCall().Today()) return 0;
  return found->Count;
}

void CountDraw(const Account& account, const Ref<GachaDrawMaster>& draw, int times) {
  Ref<DrawCount>& entry = account.Get<GachaRecord>()->Draws.GetOrAdd(draw->Id);
  if (!entry) entry = New<DrawCount>();
  const DateTime today = account.CurrentCall().Today();
  if (draw->IsResetLimitEveryday && entry->Day != today) entry->Count = 0;
  entry->Day = today;
  entry->Count += times;
}

/// Picks an index by weight. The weights are summed in 64 bits: a pick-up's weight is already multiplied by the
/// number of the other cards.
template <class Weights>
int PickWeighted(const Weights& weights, RandomSource& chance) {
  std::int64_t total = 0;
  for (const auto weight : weights) total += std::max<std::int64_t>(0, weight);
  Require(total > 0, ApiStatusCode::DataError);
  std::int64_t roll = static_cast<std::int64_t>(chance.NextBits() % static_cast<std::uint64_t>(total));
  for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
    roll -= std::max<std::int64_t>(0, weights[i]);
    if (roll < 0) return i;
  }
  return static_cast<int>(weights.size()) - 1;
}

/// Whether the option can still be drawn under its limit.
bool IsWithinLimit(const Account& account, const Ref<GachaDrawMaster>& draw) {
  return draw->DrawLimit == 0 || DrawsSoFar(account, draw) < draw->DrawLimit;
}

/// A step-up gacha is drawn step by step: an option only once every option before it is spent.
bool IsCurrentStep(const Account& account, const Ref<GachaDrawMaster>& draw) {
  return draw->Gacha()->GetDraws().All(
      [&](const auto& other) { return other->Id >= draw->Id || !IsWithinLimit(account, other); });
}

/// The cards that the player owns, for a slot that guarantees a new one.
Array<Ref<CardMaster>> OwnedCards(const Account& account) {
  Array<Ref<CardMaster>> owned;
  for (const auto& [id, card] : account.User()->Cards()) owned.Add(CardMaster::Get(id));
  return owned;
}

/// One card of a rate table: first its slot by the slot rates, then a card of that slot's table in `tableIds`. A
/// guaranteed slot leaves out the cards in `owned`.
Ref<CardMaster> DrawOne(const Ref<GachaMaster>& gacha, const Array<int>& tableIds,
                        const Ref<GachaTableRateMaster>& rates, RandomSource& chance,
                        const Array<Ref<CardMaster>>* owned = nullptr,
                        const Array<Ref<FesGachaBuffEffectMaster>>& buffs = {}, int pickUpPercent = 100) {
  Require(rates && rates->Rates.Count() == rates->RarityIds.Count() && rates->Rates.Count() <= tableIds.Count(),
          ApiStatusCode::DataError);
  std::vector<std::int64_t> slotWeights;
  for (const int rate : buffs.IsEmpty() ? rates->Rates : rates->GetFesBuffedRates(buffs)) slotWeights.push_back(rate);
  const int slot = PickWeighted(slotWeights, chance);
  const auto table = owned ? gacha->GetTable(tableIds[slot], rates->RarityIds[slot], *owned)
                           : gacha->GetTable(tableIds[slot], rates->RarityIds[slot]);
  std::vector<std::int64_t> cardWeights;
  const auto pickUps = pickUpPercent == 100 ? Array<Ref<CardMaster>>() : gacha->PickUpCards();
  for (const auto& entry : table) {
    const bool isPickUp = pickUps.Any([&](const Ref<CardMaster>& card) { return card->Id == entry.Card->Id; });
    cardWeights.push_back(isPickUp ? static_cast<std::int64_t>(entry.Weight) * pickUpPercent / 100 : entry.Weight);
  }
  return table[PickWeighted(cardWeights, chance)].Card;
}

Ref<AuditionRecord>& AuditionOf(const Account& account, int gachaId) {
  Ref<AuditionRecord>& audition = account.Get<GachaRecord>()->Auditions.GetOrAdd(gachaId);
  if (!audition) audition = New<AuditionRecord>();
  return audition;
}

/// What a card would become if it were granted now.
GachaCardStatus StatusIfGranted(const Account& account, int cardId) {
  const Ref<UserResponse> user = account.User();
  const auto owned = user->Cards().GetValueOrDefault(cardId);
  if (!owned) return GachaCardStatus::NewCard;
  const auto master = CardMaster::Get(cardId);
  if (owned->StackCount + user->DuplicateCards().GetValueOrDefault(cardId) < master->MaxStackCount())
    return GachaCardStatus::AddDuplicate;
  // As granting would: a card without a common stack stock gives nothing beyond its shells.
  return master->GetCommonCardStackStock() ? GachaCardStatus::RoyalStock : GachaCardStatus::DuplicateNone;
}

Array<Array<Ref<GachaCard>>> CandidateCards(const Account& account, const AuditionRecord& audition) {
  return audition.Candidates.Select([&](const Array<int>& cards) {
    return cards.Select([&](int cardId) {
      const auto card = New<GachaCard>();
      card->CardId = cardId;
      card->Status = StatusIfGranted(account, cardId);
      return card;
    });
  });
}

/// The cards that the next draws give, in order, once a journey has named them; drawn by chance when none are left.
Array<int>& NamedNextCards() {
  static Array<int> cards;
  return cards;
}

/// The next card that a journey has named, else one drawn by `draw`.
Ref<CardMaster> NextCard(const std::function<Ref<CardMaster>()>& draw) {
  return NamedNextCards().IsEmpty() ? draw() : CardMaster::Get(NamedNextCards().RemoveFirst());
}

/// The card goes to the player and into the answer; one already owned brings sound shells besides.
void GiveDrawnCard(const Account& account, const Ref<CardMaster>& card, GachaResponse& answer, int& shells) {
  const auto drawn = New<GachaCard>();
  drawn->CardId = card->Id;
  drawn->Status = GrantCard(account, card->Id);
  if (drawn->Status != GachaCardStatus::NewCard) shells += card->Rarity()->SealAmount;
  answer.DrawCards.Add(drawn);
}

/// The main gauge fills by a card a card drawn. Passing the sub bonus's mark adds a card of its table, and reaching the
/// top one of the main bonus's, after which the gauge starts again with what is left over.
void FillMainBonus(const Account& account, const Ref<GachaMaster>& gacha, int cards, GachaResponse& answer,
                   int& shells) {
  const auto main = gacha->MainBonus();
  if (main->MaxValue <= 0) return;
  const auto sub = gacha->SubBonus();
  int& count = account.Get<GachaRecord>()->BonusCounts.GetOrAdd(gacha->Id);
  const auto bonusCard = [&](const Ref<GachaBonusMaster>& bonus) {
    GiveDrawnCard(account, NextCard([&] { return DrawOne(gacha, bonus->TableIds, bonus->TableRate(), DrawChance()); }),
                  answer, shells);
  };
  for (int n = 0; n < cards; ++n) {
    ++count;
    if (sub->MaxValue > 0 && sub->MaxValue < main->MaxValue && count == sub->MaxValue) bonusCard(sub);
    if (count >= main->MaxValue) {
      bonusCard(main);
      count = 0;
    }
  }
  answer.BonusCount = count;
}

/// The random gauge fills by a card a card drawn; each time it is full, a prize of the gacha's random stock goes to the
/// present box, and the gauge starts again.
void FillRandomBonus(const Account& account, const Ref<GachaMaster>& gacha, int cards, GachaResponse& answer) {
  if (gacha->RandomBonusMaxValue <= 0) return;
  const auto prizes = RandomStockMaster::Where(
      [&](const auto& row) { return row->OriginalStockId == gacha->RandomBonusStockId && row->Rate > 0; });
  Require(!prizes.IsEmpty(), ApiStatusCode::DataError);
  int& count = account.Get<GachaRecord>()->RandomBonusCounts.GetOrAdd(gacha->Id);
  count += cards;
  while (count >= gacha->RandomBonusMaxValue) {
    count -= gacha->RandomBonusMaxValue;
    std::vector<std::int64_t> weights;
    for (const auto& prize : prizes) weights.push_back(prize->Rate);
    const auto prize = prizes[PickWeighted(weights, DrawChance())];
    SendPresent(account, Reward::Create(RewardCategory::Stock, prize->StockId, prize->Amount),
                Format("{0}のランダムボーナスです", gacha->Name));
    answer.RandomBonusId = prize->Id;
  }
  answer.RandomBonusCount = count;
}

}  // namespace

namespace {

/// The cards of one result of an audition.
Array<int> DrawCandidate(const Ref<GachaDrawMaster>& draw) {
  const auto gacha = draw->Gacha();
  const auto tables = gacha->TableRates();
  Require(!tables.IsEmpty(), ApiStatusCode::DataError);
  Array<int> cards;
  for (int part = 0; part < draw->DrawAmounts.Count(); ++part) {
    for (int n = 0; n < draw->DrawAmounts[part]; ++n)
      cards.Add(DrawOne(gacha, gacha->TableIds, tables[std::min(part, tables.Count() - 1)], DrawChance())->Id);
  }
  return cards;
}

/// Results of an audition cost nothing and give nothing until one is adopted; the server keeps them.
Ref<GachaResponse> DrawAudition(Call& call, const Ref<GachaDrawMaster>& draw) {
  const Account me = call.Me();
  const auto gacha = draw->Gacha();
  auto& audition = AuditionOf(me, gacha->Id);
  Require(gacha->StepLoopCount == 0 || audition->LimitCount < gacha->StepLoopCount, ApiStatusCode::LimitExceed);
  Require(audition->Candidates.Count() < draw->DrawLimit, ApiStatusCode::LimitExceed);
  audition->Candidates.Add(DrawCandidate(draw));
  const auto answer = New<GachaResponse>();
  answer->AuditionCards = CandidateCards(me, *audition);
  answer->DrawCards = answer->AuditionCards.Last();
  answer->LogId = ++me.Get<GachaRecord>()->LastLogId;
  return answer;
}

}  // namespace

HANDLE(IGachaService, GetStatusAsync) {
  const Account me = call.Me();
  const auto status = New<GachaStatus>();
  for (const auto& draw : GachaDrawMaster::GetList()) {
    const int count = DrawsSoFar(me, draw);
    if (count > 0) status->LimitCounts.Set(draw->Id, count);
  }
  for (const auto& gacha : GachaMaster::GetList()) {
    const auto& record = *me.Get<GachaRecord>();
    if (gacha->SelectBonusMaxValue > 0)
      status->SelectBonusCounts.Set(gacha->Id, record.SelectBonusCounts.GetValueOrDefault(gacha->Id));
    if (gacha->MainBonus()->MaxValue > 0)
      status->BonusCounts.Set(gacha->Id, record.BonusCounts.GetValueOrDefault(gacha->Id));
    if (gacha->RandomBonusMaxValue > 0)
      status->RandomBonusCounts.Set(gacha->Id, record.RandomBonusCounts.GetValueOrDefault(gacha->Id));
    if (gacha->Type == GachaType::FesRoulette)
      status->FesGachaGaugeAmounts.Set(gacha->Id, record.FesGauges.GetValueOrDefault(gacha->Id));
    if (HasLuckyRoulette(gacha)) status->RouletteIds.Set(gacha->Id, LuckyRoulettePrizes(me, gacha->Id));
    if (gacha->Type == GachaType::Audition) {
      const auto& audition = AuditionOf(me, gacha->Id);
      const auto count = New<GachaAuditionCount>();
      count->LimitCount = audition->LimitCount;
      count->AuditionCount = audition->Candidates.Count();
      status->AuditionCounts.Set(gacha->Id, count);
    }
  }
  return status;
}

HANDLE(IGachaService, DrawGachaAsync, int gachaDrawId, int drawCount) {
  const Account me = call.Me();
  const auto draw = GachaDrawMaster::GetOrDefault(gachaDrawId);
  Require(draw != nullptr && drawCount >= 1);
  const auto gacha = draw->Gacha();
  Require(gacha->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  if (gacha->Type == GachaType::Audition) return DrawAudition(call, draw);
  Require(gacha->Type == GachaType::Normal || gacha->Type == GachaType::StepUp ||
              gacha->Type == GachaType::Guaranteed || gacha->Type == GachaType::FesRoulette,
          ApiStatusCode::BadRequest);
  Require(gacha->Type != GachaType::StepUp || IsCurrentStep(me, draw), ApiStatusCode::BadRequest);
  // A stock that may be spent in multiples sends the amount chosen; any other draws once.
  const auto stock = draw->Stock();
  const int perDraw = std::max(1, draw->StockAmount);
  Require(stock->ConsumeAmount > 0 ? drawCount % perDraw == 0 && drawCount <= stock->ConsumeAmount : drawCount == 1);
  const int times = stock->ConsumeAmount > 0 ? drawCount / perDraw : 1;
  Require(draw->DrawLimit == 0 || DrawsSoFar(me, draw) + times <= draw->DrawLimit,
          draw->IsResetLimitEveryday ? ApiStatusCode::DailyLimitExceed : ApiStatusCode::LimitExceed);

  if (draw->StockAmount > 0) SpendStock(me, stock->Id, draw->StockAmount * times);
  CountDraw(me, draw, times);
  CountMissions(me, MissionCondition::GachaDraw, times);
  // The tutorial's draw is its step: the phase moves on with it, so that a player whose own report of it is lost is
  // not left before a gacha that can no longer be drawn.
  TutorialPhase& phase = me.User()->TutorialPhase;
  if (gacha->IsTutorial() && phase == TutorialPhase::FinishCardUpgrade) phase = TutorialPhase::FinishGacha;

  const auto answer = New<GachaResponse>();
  const auto tables = gacha->TableRates();
  Require(!tables.IsEmpty(), ApiStatusCode::DataError);
  // A festival draw spins the roulette that its gauge has reached, and its prize lifts the rates of this draw.
  Array<Ref<FesGachaBuffEffectMaster>> buffs;
  if (gacha->Type == GachaType::FesRoulette) {
    int& gauge = me.Get<GachaRecord>()->FesGauges.GetOrAdd(gacha->Id);
    if (const auto trigger = FesGachaBuffTriggerMaster::GetNextTrigger(gacha, gauge)) {
      const auto lotteries = trigger->Lotteries();
      std::vector<std::int64_t> weights;
      for (const auto& lottery : lotteries) weights.push_back(lottery->Rate);
      if (!lotteries.IsEmpty()) {
        const auto named =
            TakeNamedPrize(lotteries.Select([](const Ref<FesGachaBuffLotteryMaster>& lottery) { return lottery->Id; }));
        const auto lottery = lotteries[named ? *named : PickWeighted(weights, DrawChance())];
        buffs = lottery->Effects();
        answer->FesTriggerId = trigger->Id;
        answer->FesLotteryId = lottery->Id;
      }
    }
    const int max = FesGachaBuffTriggerMaster::GetGaugeMaxValue(gacha);
    gauge += 10 * times;
    if (max > 0 && gauge >= max) gauge = 0;
    answer->FesGachaGaugeAmount = gauge;
  }
  // The last step of a gacha with a lucky roulette draws with the prizes that the steps before it won.
  RouletteEffects roulette;
  if (HasLuckyRoulette(gacha) && draw->RouletteTargets().IsEmpty()) roulette = UseLuckyRoulettePrizes(me, gacha);
  buffs.AddRange(roulette.RarityUps);
  int shells = 0;
  for (int round = 0; round < times; ++round) {
    for (int part = 0; part < draw->DrawAmounts.Count(); ++part) {
      const int table = std::min(part, tables.Count() - 1);
      const auto& rates = tables[table];
      // A guaranteed gacha's last table gives a card not yet owned, counting those drawn before it.
      const bool isGuaranteed = gacha->Type == GachaType::Guaranteed && table == tables.Count() - 1;
      for (int n = 0; n < draw->DrawAmounts[part]; ++n) {
        const auto owned = isGuaranteed ? OwnedCards(me) : Array<Ref<CardMaster>>{};
        GiveDrawnCard(me, NextCard([&] {
                        return DrawOne(gacha, gacha->TableIds, rates, DrawChance(), isGuaranteed ? &owned : nullptr,
                                       buffs, roulette.PickUpPercent);
                      }),
                      *answer, shells);
      }
    }
  }
  SpinLuckyRoulette(me, draw, *answer);
  const int drawnCards = answer->DrawCards.Count();
  FillMainBonus(me, gacha, drawnCards, *answer, shells);
  FillRandomBonus(me, gacha, drawnCards, *answer);
  if (shells > 0) Grant(me, RewardCategory::Stock, StockMaster::SoundShellId, shells);
  const int bonuses = std::min(draw->BonusStockIds.Count(), draw->BonusStockAmounts.Count());
  for (int i = 0; i < bonuses; ++i)
    Grant(me, RewardCategory::Stock, draw->BonusStockIds[i], draw->BonusStockAmounts[i] * times);
  if (gacha->SelectBonusMaxValue > 0) {
    int& selectBonus = me.Get<GachaRecord>()->SelectBonusCounts.GetOrAdd(gacha->Id);
    selectBonus += drawnCards;
    answer->SelectBonusCount = selectBonus;
  }

  const auto changes = me.Changes();
  answer->Cards = changes->Cards.Values();
  answer->Stocks = changes->Stocks;
  answer->DuplicateCards = changes->DuplicateCards;
  // An option without a limit counts nothing: the client reads any count as a limit reached.
  answer->LimitCount = draw->DrawLimit > 0 ? DrawsSoFar(me, draw) : 0;
  answer->LogId = ++me.Get<GachaRecord>()->LastLogId;
  OfferShareCashBack(me, answer->LogId, draw);
  return answer;
}

/// One card or reward of the gacha's choice, once its gauge is full; the rest of the gauge carries over.
HANDLE(IGachaService, SelectBonusAsync, int gachaId, std::optional<int> selectedCardId,
       std::optional<int> selectedRewardId) {
  const Account me = call.Me();
  const auto gacha = GachaMaster::GetOrDefault(gachaId);
  Require(gacha != nullptr && gacha->SelectBonusMaxValue > 0 &&
          selectedCardId.has_value() != selectedRewardId.has_value());
  int& count = me.Get<GachaRecord>()->SelectBonusCounts.GetOrAdd(gachaId);
  Require(count >= gacha->SelectBonusMaxValue, ApiStatusCode::ConditionNotSatisfied);
  if (selectedCardId) {
    Require(gacha->SelectBonusCards().Any([&](const auto& card) { return card->Id == *selectedCardId; }));
    GrantCard(me, *selectedCardId);
  } else {
    const auto reward =
        gacha->SelectBonusRewards().FirstOrDefault([&](const auto& row) { return row->Id == *selectedRewardId; });
    Require(reward != nullptr);
    Grant(me, reward->ToReward());
  }
  count -= gacha->SelectBonusMaxValue;
  const auto answer = New<GachaSelectBonusResponse>();
  answer->SelectBonusCount = count;
  answer->Inventory = me.Changes();
  return answer;
}

HANDLE(IGachaService, GetAuditionCardsAsync, int gachaDrawId) {
  const auto draw = GachaDrawMaster::GetOrDefault(gachaDrawId);
  Require(draw != nullptr && draw->Gacha()->Type == GachaType::Audition);
  const Account me = call.Me();
  return CandidateCards(me, *AuditionOf(me, draw->Gacha()->Id));
}

/// Pays the option's price for one of the results and grants its cards; the audition starts over.
HANDLE(IGachaService, SelectAuditionAsync, int gachaDrawId, int sequence) {
  const Account me = call.Me();
  const auto draw = GachaDrawMaster::GetOrDefault(gachaDrawId);
  Require(draw != nullptr && draw->Gacha()->Type == GachaType::Audition);
  const auto gacha = draw->Gacha();
  Require(gacha->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  auto& audition = AuditionOf(me, gacha->Id);
  Require(gacha->StepLoopCount == 0 || audition->LimitCount < gacha->StepLoopCount, ApiStatusCode::LimitExceed);
  Require(sequence >= 0 && sequence < audition->Candidates.Count());
  if (draw->StockAmount > 0) SpendStock(me, draw->StockPrimaryKey, draw->StockAmount);
  const auto answer = New<GachaResponse>();
  for (const int cardId : audition->Candidates[sequence]) {
    const auto card = New<GachaCard>();
    card->CardId = cardId;
    card->Status = GrantCard(me, cardId);
    answer->DrawCards.Add(card);
  }
  ++audition->LimitCount;
  audition->Candidates = {};
  const auto changes = me.Changes();
  answer->Cards = changes->Cards.Values();
  answer->Stocks = changes->Stocks;
  answer->DuplicateCards = changes->DuplicateCards;
  answer->LogId = ++me.Get<GachaRecord>()->LastLogId;
  return answer;
}

/// Drops the results for the reset's price, so that the audition can be drawn afresh.
HANDLE(IGachaService, ResetAuditionAsync, int gachaDrawId) {
  const Account me = call.Me();
  const auto reset = AuditionGachaResetMaster::GetOrDefault(gachaDrawId);
  Require(reset != nullptr);
  const auto gacha = reset->GachaDraw()->Gacha();
  Require(gacha->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  auto& audition = AuditionOf(me, gacha->Id);
  Require(!audition->Candidates.IsEmpty(), ApiStatusCode::ConditionNotSatisfied);
  SpendStock(me, reset->StockPrimaryKey, reset->StockAmount);
  audition->Candidates = {};
  return me.Changes();
}

CONTROL_COMMAND(ResetAuditions,
                "audition-reset [drawn] (every audition back to no adoption and no result; with drawn, all its "
                "results drawn)") {
  if (arguments.Any() && arguments[0] != "drawn") throw ArgumentError("The only word is drawn.");
  const Account me = call.LastSignedIn();
  for (const auto& draw : GachaDrawMaster::GetList()) {
    if (draw->Gacha()->Type != GachaType::Audition || draw->DrawLimit <= 0) continue;
    auto& audition = AuditionOf(me, draw->Gacha()->Id);
    audition->LimitCount = 0;
    audition->Candidates = {};
    if (arguments.Any())
      while (audition->Candidates.Count() < draw->DrawLimit) audition->Candidates.Add(DrawCandidate(draw));
  }
  return "";
}

CONTROL_COMMAND(FillSelectBonuses, "select-bonus-fill (every select bonus's gauge full, ready to be picked)") {
  auto& counts = call.LastSignedIn().Get<GachaRecord>()->SelectBonusCounts;
  for (const auto& gacha : GachaMaster::GetList())
    if (gacha->SelectBonusMaxValue > 0) counts.Set(gacha->Id, gacha->SelectBonusMaxValue);
  return "";
}

CONTROL_COMMAND(NameNextDrawnCards, "gacha-next [CARD_ID...]") {
  for (const auto& id : arguments) {
    Require(CardMaster::GetOrDefault(ParseInt(id)) != nullptr, ApiStatusCode::BadRequest);
    NamedNextCards().Add(ParseInt(id));
  }
  return Format("{0} named", NamedNextCards().Count());
}

}  // namespace DevServer
