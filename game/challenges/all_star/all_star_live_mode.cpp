#include "game/challenges/all_star/all_star_live_mode.h"

#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/events.h"
#include "game/app/network/common_filter.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/return_to_title.h"
#include "game/app/player.h"
#include "game/app/player_updates.h"
#include "game/app/term_filter.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/live/finish_again.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/spent_holdings.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {

AllStarDeckLiveMode::AllStarDeckLiveMode(Ref<LiveStartAllStarDeckInfoBase> deck) : _deck(std::move(deck)) {
  if (!_deck) throw ArgumentError("an all-star live is played by its deck");
}

Ref<LiveStartTowerInfo> AllStarDeckLiveMode::TowerInfo() const { return _deck.As<LiveStartTowerInfo>(); }

Ref<LiveStartRaidAllStarInfo> AllStarDeckLiveMode::RaidAllStarInfo() const {
  return _deck.As<LiveStartRaidAllStarInfo>();
}

int AllStarDeckLiveMode::DeckPower(LiveStartInfo&) const { return _deck->Parameters().Total; }

PassiveSkillData AllStarDeckLiveMode::PassiveSkills(const LiveStartInfo&) const {
  return PassiveSkillData::OfMainCards(_deck->ValidCards());
}

namespace {

/// How often a start whose answers come spoilt is asked, the player told each time.
constexpr int MostStartAsks = 3;

/// One ask of the start. An answer that reads but cannot be right fails as one that came spoilt.
Task<Answer<Ref<LiveStartResponse>, ApiStatusCode>> AskStartAsync(IEventRaidService service,
                                                                  Ref<RaidAllStarSoloLiveStartRequest> request) {
  const auto answer = co_await service.StartRaidAllStarSoloLiveAsync.Handling(TermEnded)(request);
  if (!answer.IsRefused() && !SoloLiveMode::CanBeRight(**answer)) {
    co_await ErrorHandlingFilter::RefuseAnswerAsync("an all-star start");
  }
  co_return answer;
}

/// The raid all-star start, which takes the challenge. An answer spoilt on the way may come after the challenge was
/// taken, so once the player has been told, it is asked again with the same request token: the server answers a
/// token from its record and takes the challenge once. One that never came whole keeps its token with the deck, for
/// the same start tapped again; one that was read leaves it with the live, for a finish refused under a play index
/// spoilt on the way.
Task<Answer<Ref<LiveStartResponse>, ApiStatusCode>> StartRaidAllStarAsync(Ref<LiveStartRaidAllStarInfo> deck,
                                                                          Ref<LiveStartInfo> info) {
  const auto request = deck->ToRequest(info->ChartIds().First());
  const std::string body(AsText(MessagePack::Serialize(request)));
  const auto service = WithHeaders(ApiClient::Create<IEventRaidService>(),
                                   {{HeaderKeys::RequestToken, deck->UnreadStart.TokenFor(body)}});
  const auto ask = [service, request] { return AskStartAsync(service, request); };
  const Holdings asked = Holdings::Now();
  auto started = co_await ask().Settled();
  for (int asked = 1; asked < MostStartAsks && !IsReturningToTitle(); ++asked) {
    const auto* failure = started.FailureAs<RpcException>();
    if (!failure || !failure->Is(RpcStatus::DataLoss)) break;
    started = co_await ask().Settled();
  }
  if (started.IsSucceeded()) {
    info->AnsweredStart = deck->UnreadStart;
    deck->UnreadStart.Read();
  } else if (const auto* failure = started.FailureAs<RpcException>(); failure && failure->Is(RpcStatus::DataLoss)) {
    // Spoilt every time, after the first had taken the challenge: the player's record read again shows what the server
    // holds on the screens that the player goes back to, and what the start spent, which the same start tapped again no
    // longer shows.
    [[maybe_unused]] const auto read = co_await Player::InitializeAsync().Settled();
    info->Spent = Holdings::Now().SpentSince(asked);
  }
  co_return started.Result();
}

/// A raid boss fought with the event's all-star deck, whose score goes straight on to the event's results. The boss
/// lends its stage, its bonus and its aggregation, as to a raid of the player's own deck.
class AllStarLiveMode : public AllStarDeckLiveMode {
 public:
  explicit AllStarLiveMode(Ref<LiveStartRaidAllStarInfo> deck) : AllStarDeckLiveMode(deck), _raid(std::move(deck)) {}

  Ref<Club> Stage(const LiveStartInfo&) const override { return _raid->Master->GetClub(); }
  int EventAggregationId(const LiveStartInfo&) const override { return _raid->Master->AggregationPrimaryKey; }
  Ref<IParameterBonusMaster> ParameterBonusMaster(const LiveStartInfo&) const override { return _raid->Master; }

  DeckRules Deck(const LiveStartInfo& info) const override {
    DeckRules rules = SoloLiveMode::Deck(info);
    rules.Title = _raid->Master->Name;
    return rules;
  }

  /// Takes the challenge; the stocks that it spent are the player's from then on.
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override {
    const auto answer = co_await UnlessEventEndedAsync(StartRaidAllStarAsync(_raid, info));
    const Holdings before = Holdings::Now();
    Player::UpdateStocks(answer->AffectedStocks);
    // A start always takes the challenge, the event's amount per use of its item: an answer that shows nothing spent
    // was asked again after the record was read, or came spoilt into figures that read as right.
    std::string spent = Holdings::Now().SpentSince(before);
    if (spent.empty()) {
      const auto event = EventMaster::GetOrDefault(_raid->Master->EventId);
      if (event) spent = Holdings::Named(event->StockId, event->StockAmountPerUse);
    }
    if (!spent.empty() || info->Spent.empty()) info->Spent = spent;
    co_return answer->PlayIdx;
  }

  /// A finish refused as of no live open may carry a play index that the start's answer had spoilt into another that
  /// reads as right: the boss's damage and the challenge that the start took would be lost. The start asked again with
  /// its token gives the index of the server's record, and the stocks that it spent, which the player's record read
  /// again gives when the start cannot be asked.
  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override {
    const auto raids = ApiClient::Create<IEventRaidService>();
    const auto answer = co_await FinishOrAgainAsync<Ref<RaidAllStarLiveResult>>(
        request, ApiStatusCode::LiveAlreadyEnded,
        [raids, request](auto... codes) {
          return raids.FinishRaidAllStarLiveAsync.Handling(TermEnded, codes...)(request);
        },
        [info] {
          const auto start = RequestOf<RaidAllStarSoloLiveStartRequest>(info->AnsweredStart);
          return IndexOrRecordReadAsync(AskStartAgainAsync<IEventRaidService>(
              info->AnsweredStart.Token,
              [start](const IEventRaidService& service) { return service.StartRaidAllStarSoloLiveAsync(start); },
              [](const Ref<LiveStartResponse>& answer) {
                // The server's record holds what the start spent, where the spoilt answer may have named other stocks.
                const std::int64_t index = PlayIdxIfRight(answer);
                if (index) Player::UpdateStocks(answer->AffectedStocks);
                return index;
              },
              "IEventRaidService/FinishRaidAllStarLiveAsync"));
        });
    const auto result = ChartResult(*info, _raid->ValidCards(), answer->ClearInfo, answer->Inventory);
    result->EventData = answer->EventData;
    co_return result;
  }

  std::optional<PackedCall> FinishCall(const LiveStartInfo&, const Ref<LiveFinishRequest>& request) const override {
    return ApiClient::Create<IEventRaidService>().FinishRaidAllStarLiveAsync.Packed(request);
  }

  std::optional<PackedCall> StartAgainCall(const LiveStartInfo& info) const override {
    const auto start = RequestOf<RaidAllStarSoloLiveStartRequest>(info.AnsweredStart);
    if (!start) return std::nullopt;
    return ApiClient::Create<IEventRaidService>().StartRaidAllStarSoloLiveAsync.Packed(start);
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.ShowsHighScore = false;
    rules.PlaysStoryOnHome = false;
    rules.SkipsExperience = true;
    return rules;
  }

  bool EndsAtScore(const LiveResultData&) const override { return false; }

  /// The special bosses are there to be fought again.
  std::string BackButtonText(const LiveStartInfo& info) const override {
    return LeadsBackTo(info, Routes::RaidSpecialBossSelect) ? GameText::AgainChallenge
                                                            : SoloLiveMode::BackButtonText(info);
  }

 private:
  Ref<LiveStartRaidAllStarInfo> _raid;
};

}  // namespace

Ref<LiveMode> LiveModes::AllStar(Ref<LiveStartRaidAllStarInfo> deck) { return New<AllStarLiveMode>(std::move(deck)); }

}  // namespace Game
