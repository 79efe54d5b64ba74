#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "content/music/song_keys.h"
#include "devserver/accounts/new_account.h"
#include "devserver/accounts/rewards.h"
#include "devserver/club/medleys.h"
#include "devserver/control/private_server.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "engine/device/uri.h"
#include "engine/rpc/rpc_client.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/items/stock_master.h"
#include "pumice/asset_management/asset_decrypter.h"
#include "pumice/asset_management/master_loader.h"
#include "shared/objects/sns_deep_link_data.h"
#include "shared/services/birthday_service.h"
#include "shared/services/box_gacha_service.h"
#include "shared/services/card_service.h"
#include "shared/services/club_service.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/episode_service.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/exchange_service.h"
#include "shared/services/friend_service.h"
#include "shared/services/gacha_service.h"
#include "shared/services/home_service.h"
#include "shared/services/init_service.h"
#include "shared/services/live_service.h"
#include "shared/services/login_service.h"
#include "shared/services/mission_service.h"
#include "shared/services/present_service.h"
#include "shared/services/purchase_service.h"
#include "shared/services/support_service.h"
#include "shared/services/survey_service.h"
#include "shared/services/system_service.h"
#include "shared/services/transfer_service.h"
#include "shared/services/user_service.h"
#include "tests/devserver/small_content.h"
#include "tests/support/calls.h"

/// What the dev server's tests share: a service and a hub that only they call, a client with the call frame of a phone,
/// and a server in a process of its own or in this one, each on a small content of its own.
namespace DevServer {

using Pumice::AssetDecrypter;
using Pumice::Config;

/// Handled in server_fixtures.cpp, which also counts every account's medleys into each answer's quest badge.
struct ITrialService : Service<ITrialService> {
  MARKED_OPERATION(UseRequestToken, BuyAsync, Ref<Inventory>(Ref<Reward> goods, int diamonds));
  OPERATION(RivalsAsync, Array<Ref<UserProfile>>());
  OPERATION(UnhandledAsync, void());
  /// The songs that the caller has played in championships.
  OPERATION(ChampionshipSongsAsync, Array<int>());
};

struct ITrialReceiver {
  virtual ~ITrialReceiver() = default;
  virtual void OnJoin(NullableString nickname) = 0;
  HUB_RECEIVER(ITrialReceiver, OnJoin);
};

struct ITrialHub : Hub<ITrialHub, ITrialReceiver> {
  OPERATION(JoinAsync, void(std::int64_t userId));
};

/// A client's half of the call frame, with one retry after a lost answer.
class Phone : public ClientFilter {
 public:
  template <class ServiceType>
  ServiceType Open() {
    return CreateClient<ServiceType>(Channel, {this});
  }

  Ref<LoginResponse> SignUp() { return ResultOf(Open<ILoginService>().CreateUserAndLoginAsync(nullptr, "")); }
  Ref<UserResponse> User() { return ResultOf(Open<IUserService>().GetFullUserInfoAsync()); }
  /// The device that the calls say they come from.
  void SetDevice(std::string id) { _request->DeviceId = std::move(id); }

  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override {
    context->RequestMutator = [this](const Bytes& body) { return _cipher.Encrypt(body); };
    context->ResponseMutator = [this](const Bytes& body) { return _cipher.Decrypt(body); };
    RpcHeaders& headers = context->Options.Headers;
    headers.Set(HeaderKeys::Base, std::string(AsText(_cipher.Encrypt(MessagePack::Serialize(_request)))));
    if (context->Mark == OperationMark::UseRequestToken && !headers.ContainsKey(HeaderKeys::RequestToken)) {
      headers.Set(HeaderKeys::RequestToken, NewGuid());
    }

    auto answer = co_await next(context).Settled();
    const auto* failure = answer.FailureAs<RpcException>();
    if (failure && failure->Is(RpcStatus::Unavailable)) answer = co_await next(context).Settled();
    Base = MessagePack::Deserialize<Ref<ResponseBase>>(
        _cipher.Decrypt(ToBytes(answer.Result().Headers[HeaderKeys::Base])));
    if (!Base->Session.IsAbsent()) _request->Session = Base->Session;
    co_return answer.Result();
  }

  Ref<RpcChannel> Channel =
      RpcChannel::Create(Config::Instance().Network.InitUrl, Config::Instance().Network.RootCertificates);
  Ref<ResponseBase> Base;

 private:
  Pumice::CryptoManager _cipher{Config::Instance().Network.CryptoKey.Value()};
  Ref<RequestBase> _request = New<RequestBase>();
};

class ContentTest : public testing::Test {
 protected:
  ContentTest() { WriteSmallContent(_folder); }
  ~ContentTest() override { std::filesystem::remove_all(_folder); }

  const std::string _folder = testing::TempDir() + "velk-content-" + NewGuid();
};

/// The masters that a live's finish counts the deck's closeness and rank with, which the small content leaves out: no
/// passive skill, a unit for the members who belong to none, and closeness steps far beyond one live.
inline void LoadFinishMasters() {
  PassiveSkillMaster::Table().LoadJson(R"([{"Id": 0}])");
  UnitMaster::Table().LoadJson(R"([{"Id": 1, "InitDeckCharacterIds": [11, 12, 13, 14]}, {"Id": 0}])");
  CardAffectionRewardMaster::Table().LoadJson(
      R"([{"Id": 1, "Affection": 1000, "Category": "Stock", "RewardId": 2, "Amount": 1},
          {"Id": 2, "Affection": 1000, "Category": "Stock", "RewardId": 2, "Amount": 1}])");
}

/// A raid event (21) whose one all-star boss (5), of `hp`, is open from `opens` for ever, its challenge paid with
/// three of stock 4.
inline void LoadOneAllStarBoss(std::int64_t hp = 900000000000, const std::string& opens = "2001-01-01") {
  EventMaster::Table().LoadJson(
      R"([{"Id": 21, "Type": "Raid", "StartDate": "2001-01-01", "ReceptionCloseDate": "9000-01-01",
                                     "EndDate": "9001-01-01", "StockId": 4, "StockAmountPerUse": 3}])");
  RaidBossMaster::Table().LoadJson(R"([{"AggregationPrimaryKey": 5, "EventId": 21, "Hp": )" + std::to_string(hp) +
                                   R"(, "StartDate": ")" + opens + R"(", "EndDate": "9001-01-01"}])");
  RaidSpecialBossMaster::Table().LoadJson(
      R"([{"GroupId": 1, "BossIds": [5], "EventId": 21, "RaidType": "AllStarRaid"}])");
  EventAggregationBaseMaster::Table().LoadJson(
      R"([{"Id": 5, "EventPrimaryKey": 21, "AggregationType": "EngineSpecific"}])");
}

/// A start of that boss's live on chart 21, played by `card` alone.
inline Ref<RaidAllStarSoloLiveStartRequest> OneAllStarBossStart(int card) {
  const auto start = New<RaidAllStarSoloLiveStartRequest>();
  start->EventAggregationId = 5;
  start->ChartId = 21;
  start->CardIds = Array<int>::Repeat(0, RaidAllStarSoloLiveStartRequest::CardCount);
  start->CardIds[0] = card;
  return start;
}

/// A finish of that play that one card can score.
inline Ref<LiveFinishRequest> OneAllStarBossFinish(std::int64_t playIdx) {
  const auto finish = New<LiveFinishRequest>();
  finish->PlayIdx = playIdx;
  finish->ScoreData = {.Score = 150, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50};
  return finish;
}

/// Decks of sixteen that a server refuses, made from a good one that holds the player's card `owned`: that card twice,
/// a card that the player does not have, and the card alone without the other slots.
inline Array<Array<int>> RefusedDecksOfSixteen(const Array<int>& deck, int owned) {
  const int free = deck.IndexOf(0);
  Array<int> twice = deck;
  twice[free] = owned;
  Array<int> stranger = deck;
  stranger[free] = 114;  // a card that the player does not have
  return {twice, stranger, Array<int>{owned}};
}

/// The real program, in a process of its own.
class PrivateServerTest : public ContentTest {
 protected:
  void SetUp() override {
    Config::SetSourcePath(_server.SettingsPath());
    _phone = New<Phone>();
  }

  PrivateServer _server{_folder};
  Ref<Phone> _phone;
};

/// A server in this process, which therefore has the handlers above.
class HandlerTest : public ContentTest {
 protected:
  void SetUp() override {
    Pumice::MasterLoader::ClearCacheAll();
    _server.emplace(ServerOptions{_folder + "/data", _folder, TutorialPhase::FinishBeginning});
    Config::SetSourcePath(SettingsPathIn(_folder + "/data"));
    _phone = New<Phone>();
    _phone->SignUp();
  }

  Task<Ref<Inventory>> Buy(RewardCategory category, int id, int amount, int diamonds = 0) {
    return _phone->Open<ITrialService>().BuyAsync(Reward::Create(category, id, amount), diamonds);
  }

  /// Chart 21 started on the main deck at a voltage: the finish of that play with `score`, ready to send.
  Ref<LiveFinishRequest> StartChart21(int voltage, const Shared::ScoreData& score) {
    const auto start = New<LiveStartRequest>();
    start->SetChartIds({21});
    start->DeckId = _phone->User()->MainDeckId;
    start->VoltageUseCount = voltage;
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(_phone->Open<ILiveService>().StartSoloLiveAsync(start))->PlayIdx;
    report->ScoreData = score;
    return report;
  }

  std::optional<Server> _server;
  Ref<Phone> _phone;
};

/// A call that a handler must refuse: what it tries, the call, and the status that refuses it.
struct Refusal {
  const char* What;
  std::function<int()> Call;
  ApiStatusCode Status;
};

/// Each call is refused with its status and leaves what `state` reads as it was.
template <class ReadState>
void ExpectRefused(const ReadState& state, const std::vector<Refusal>& refusals) {
  for (const Refusal& refused : refusals) {
    const auto before = state();
    EXPECT_EQ(refused.Call(), ToInt(refused.Status)) << refused.What;
    EXPECT_EQ(state(), before) << refused.What;
  }
}

}  // namespace DevServer
