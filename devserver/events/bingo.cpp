// The bingo event's cards: each type's card of 24 numbers, the balls that the player's event points draw after each
// live, the rewards that hits, lines and a full card pay once each up to their limits, and the move to the next card.

#include "devserver/accounts/rewards.h"
#include "devserver/events/event_schedule.h"
#include "devserver/events/event_standings.h"
#include "devserver/frame/handlers.h"
#include "devserver/gacha/draw_chance.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/events/bingo_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/items/stock_master.h"
#include "shared/logic/event_bingo.h"
#include "shared/services/event_bingo_service.h"

namespace DevServer {
namespace {

/// The player's cards in one bingo event.
struct BingoBoard : RefCounted {
  Ref<BingoCardTypeData> Cards;
  BingoCardType AutoNextCardType{};
  /// By card type: the balls drawn for its current card, in order.
  Map<int, Bytes> Drawn;
  /// The card types that have been played; the first card of one that has not is ready as it is.
  Set<int> Played;
  /// The last live's draw, and the cards as they were before it.
  Ref<BingoLottery> LastLottery;
  Ref<BingoCardTypeData> BeforeLastLottery;
  RECORD(BingoBoard, Cards, AutoNextCardType, Drawn, Played, LastLottery, BeforeLastLottery);
};
DEFINE_RECORD(BingoBoard);

struct BingoBoards : RefCounted {
  /// By event.
  Map<int, Ref<BingoBoard>> Boards;
  /// Balls that the next draws take first, as `bingo-balls` sets them.
  Bytes Planned;
  RECORD(BingoBoards, Boards, Planned);
};
DEFINE_RECORD(BingoBoards);

constexpr int Balls = EventBingo::BingoMaxNumber;
constexpr int Cells = 24;

/// A new card: five numbers of each column's fifteen (four in the middle one), in rows around the free centre.
Ref<BingoModel> NewCard(BingoCardType type, int cardNumber) {
  const auto model = New<BingoModel>();
  model->CardType = type;
  model->CardNumber = cardNumber;
  model->RemainingBingoBallNum = Balls;
  model->Numbers = Bytes::Repeat(0, Cells);
  for (int column = 0; column < 5; ++column) {
    Array<int> pool = Array<int>::Generate(15, [&](int i) { return column * 15 + i + 1; });
    pool = DrawChance().Shuffled(pool);
    int taken = 0;
    for (int row = 0; row < 5; ++row) {
      if (row == 2 && column == 2) continue;
      // Cells run row by row, the centre row having four.
      const int cell = row < 2    ? row * 5 + column
                       : row == 2 ? 10 + (column < 2 ? column : column - 1)
                                  : 14 + (row - 3) * 5 + column;
      model->Numbers[cell] = static_cast<std::uint8_t>(pool[taken++]);
    }
  }
  return model;
}

Ref<BingoBoard> BoardOf(const Account& account, const EventMaster& event) {
  auto& board = account.Get<BingoBoards>()->Boards.GetOrAdd(event.Id);
  if (!board) {
    board = New<BingoBoard>();
    board->Cards = New<BingoCardTypeData>();
    for (const BingoCardType type : {BingoCardType::Normal, BingoCardType::Special}) {
      if (EventBingo::ExistBingoCard(type)) board->Cards->BingoModels.Add(NewCard(type, 1));
    }
    Require(board->Cards->BingoModels.Any(), ApiStatusCode::DataError);
    board->Cards->CurrentCardType = BingoCardType::Normal;
    board->Played.Add(ToInt(BingoCardType::Normal));
  }
  return board;
}

Ref<BingoModel> ModelOf(const BingoCardTypeData& cards, BingoCardType type) {
  const auto model = cards.BingoModels.FirstOrDefault([&](const auto& card) { return card->CardType == type; });
  Require(model != nullptr, ApiStatusCode::DataError);
  return model;
}

Ref<BingoModel> ModelOf(const BingoBoard& board, BingoCardType type) { return ModelOf(*board.Cards, type); }

template <class T>
Ref<T> Copy(const Ref<T>& record) {
  return MessagePack::Deserialize<Ref<T>>(MessagePack::Serialize(record));
}

bool IsComplete(const BingoModel& model) {
  return model.Numbers.All([](std::uint8_t number) { return number == 0; });
}

/// Makes the type's next card the current one. A special card takes one special card ticket, and without one the
/// next card is a normal one.
Ref<BingoModel> MoveToNextCard(const Account& account, BingoBoard& board, BingoCardType type) {
  if (type == BingoCardType::Special && account.User()->Stocks().GetValueOrDefault(StockMaster::SpecialBingoCardId) < 1)
    type = BingoCardType::Normal;
  if (type == BingoCardType::Special) SpendStock(account, StockMaster::SpecialBingoCardId, 1);
  const auto old = ModelOf(board, type);
  const bool isFirst = board.Played.Add(ToInt(type));
  const auto next = isFirst ? old : NewCard(type, old->CardNumber + 1);
  board.Cards->BingoModels = board.Cards->BingoModels.Select(
      [&](const Ref<BingoModel>& card) { return card->CardType == type ? next : card; });
  board.Cards->CurrentCardType = type;
  board.Drawn.Set(ToInt(type), {});
  return next;
}

/// Pays a reward row up to its limit on this card, as often as asked; tells how often it paid.
int Pay(const Account& account, BingoModel& model, const BingoRewardMaster& row, int times, Map<int, int>& paid) {
  int& got = model.GotRewards.GetOrAdd(row.Id);
  const int count = std::clamp(row.MaxCount - got, 0, times);
  for (int i = 0; i < count; ++i) Grant(account, row.RewardCategory, row.RewardId, row.RewardAmount);
  got += count;
  if (count > 0) paid.GetOrAdd(row.Id) += count;
  if (got == 0) model.GotRewards.Remove(row.Id);
  return count;
}

std::uint8_t DrawBall(const Account& account, const Bytes& drawn) {
  auto& planned = account.Get<BingoBoards>()->Planned;
  while (planned.Any()) {
    const std::uint8_t ball = planned[0];
    planned = planned.Skip(1);
    if (ball >= 1 && ball <= Balls && !drawn.Contains(ball)) return ball;
  }
  Array<int> left;
  for (int ball = 1; ball <= Balls; ++ball)
    if (!drawn.Contains(static_cast<std::uint8_t>(ball))) left.Add(ball);
  return static_cast<std::uint8_t>(DrawChance().Pick(left));
}

/// A live's event points, its boost's included, go towards the next balls; each ball opens its cell if the card has
/// it, and what the draw reached is paid at once. A full card moves the player on to the next card of the type chosen
/// for it.
void AfterLive(const Account& account, const EventMaster& event, int /*earned*/, int boosted, DateTime /*startedAt*/) {
  const auto board = BoardOf(account, event);
  const auto model = ModelOf(*board, board->Cards->CurrentCardType);
  const auto master = EventBingo::GetBingoCardMaster(model->CardNumber, model->CardType);
  const int need = std::max(master->LotNumberNeedPoint, 1);
  board->BeforeLastLottery = Copy(board->Cards);
  board->LastLottery = nullptr;

  model->RestPoint += boosted;
  Bytes& drawn = board->Drawn.GetOrAdd(ToInt(model->CardType));
  const auto before = EventBingo::CheckBingo(model->Numbers);
  const auto lottery = New<BingoLottery>();
  int hits = 0;
  while (model->RestPoint >= need && model->RemainingBingoBallNum > 0 && !IsComplete(*model)) {
    const std::uint8_t ball = DrawBall(account, drawn);
    drawn.Add(ball);
    lottery->BallNumbers.Add(ball);
    model->RestPoint -= need;
    --model->RemainingBingoBallNum;
    for (auto& cell : model->Numbers) {
      if (cell != ball) continue;
      cell = 0;
      ++hits;
    }
  }
  // The result shows what is left towards the next ball on the card as it was.
  ModelOf(*board->BeforeLastLottery, model->CardType)->RestPoint = model->RestPoint;
  if (lottery->BallNumbers.IsEmpty()) return;

  const auto after = EventBingo::CheckBingo(model->Numbers);
  int lines = 0;
  for (const int line : after.Completed) lines += before.Completed.Contains(line) ? 0 : 1;
  for (const auto& row :
       BingoRewardMaster::Where([&](const auto& row) { return row->RewardPhaseId == master->RewardPhaseId; })) {
    switch (row->Category) {
      case BingoRewardCategory::Hit: Pay(account, *model, *row, hits, lottery->Rewards); break;
      case BingoRewardCategory::Bingo: Pay(account, *model, *row, lines, lottery->Rewards); break;
      case BingoRewardCategory::Complete:
        if (IsComplete(*model)) Pay(account, *model, *row, 1, lottery->Rewards);
        break;
      default: break;
    }
  }
  board->LastLottery = lottery;
  if (IsComplete(*model)) MoveToNextCard(account, *board, board->AutoNextCardType);
}

void Fill(const Account& account, const EventMaster& event, EventDataBase& data, bool afterLive) {
  auto& bingo = static_cast<EventBingoData&>(data);
  const auto board = BoardOf(account, event);
  const bool drew = afterLive && board->LastLottery && board->BeforeLastLottery;
  bingo.BingoData = drew ? board->BeforeLastLottery : board->Cards;
  bingo.Lottery = drew ? board->LastLottery : nullptr;
  bingo.AutoNextCardType = board->AutoNextCardType;
}

const bool registered = RegisterEventTypeState(EventType::Bingo, {.AfterLive = AfterLive, .Fill = Fill});

Ref<EventMaster> BingoEvent(const Call& call, int eventId) {
  const auto event = EventInTerm(call, eventId);
  Require(event->Type == EventType::Bingo, ApiStatusCode::DataError);
  return event;
}

}  // namespace

HANDLE(IEventBingoService, GetBingoCardAsync, int eventId) {
  return BoardOf(call.Me(), *BingoEvent(call, eventId))->Cards;
}

// Gives up the current card for the type's next one; only a card with a line may be given up.
HANDLE(IEventBingoService, UpdateBingoCardAsync, int eventId, BingoCardType cardType) {
  const Account me = call.Me();
  const auto event = BingoEvent(call, eventId);
  Require(TermAt(*event, call.Now()) == EventTerm::Opening, ApiStatusCode::TermsNotValid);
  Require(EventBingo::ExistBingoCard(cardType));
  const auto board = BoardOf(me, *event);
  const auto current = ModelOf(*board, board->Cards->CurrentCardType);
  Require(!EventBingo::CheckBingo(current->Numbers).Completed.IsEmpty());
  if (cardType == BingoCardType::Special)
    Require(me.User()->Stocks().GetValueOrDefault(StockMaster::SpecialBingoCardId) >= 1, ApiStatusCode::StockNotEnough);
  const auto next = MoveToNextCard(me, *board, cardType);
  return std::pair{next, me.Changes()};
}

HANDLE(IEventBingoService, SetAutoNextBingoCardTypeAsync, int eventId, BingoCardType cardType) {
  const Account me = call.Me();
  const auto event = BingoEvent(call, eventId);
  Require(TermAt(*event, call.Now()) == EventTerm::Opening, ApiStatusCode::TermsNotValid);
  Require(EventBingo::ExistBingoCard(cardType));
  BoardOf(me, *event)->AutoNextCardType = cardType;
}

// Puts balls on top of the draw for the player who signed in last.
CONTROL_COMMAND(PlanBingoBalls, "bingo-balls NUMBER...") {
  Bytes& planned = call.LastSignedIn().Get<BingoBoards>()->Planned;
  planned = {};
  for (const auto& word : arguments) planned.Add(static_cast<std::uint8_t>(ParseInt(word)));
  return "";
}

// The current card of a bingo event, its numbers with 0 for an open cell, and what it has paid; with NUMBERS, lays
// that card (24 numbers, 0 for an open cell) as the current one.
CONTROL_COMMAND(BingoCardCommand, "bingo-card EVENT_ID [NUMBERS...]") {
  const Account account = call.LastSignedIn();
  const auto event = EventMaster::Get(ParseInt(arguments[0]));
  const auto board = BoardOf(account, *event);
  const auto model = ModelOf(*board, board->Cards->CurrentCardType);
  if (arguments.Count() > 1) {
    Require(arguments.Count() == 1 + Cells);
    for (int cell = 0; cell < Cells; ++cell)
      model->Numbers[cell] = static_cast<std::uint8_t>(ParseInt(arguments[1 + cell]));
    Bytes& drawn = board->Drawn.GetOrAdd(ToInt(model->CardType));
    drawn = {};
  }
  Array<std::string> cells = Array<int>::Generate(Cells, [&](int cell) {
                               return static_cast<int>(model->Numbers[cell]);
                             }).Select([](int number) { return std::to_string(number); });
  Array<std::string> got;
  for (const auto& [id, count] : model->GotRewards) got.Add(Format("{0}x{1}", id, count));
  return Format("{0} #{1}: {2} rest {3} paid {4}", ToString(model->CardType), model->CardNumber, Join(" ", cells),
                model->RestPoint, Join(" ", got));
}

}  // namespace DevServer
