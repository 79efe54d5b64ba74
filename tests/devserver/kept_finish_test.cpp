#include "shared/services/event_raid_service.h"
#include "shared/services/live_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

// A finish that the game kept on the device goes again with its token after the next sign-in, even weeks later: the
// server answers it from its record and counts the live once. The sign-in closes no play, so that a finish first sent
// after it still counts; the same finish under another token, another player's finish of the play, and a finish of a
// play never started are refused and count nothing.
TEST_F(HandlerTest, AFinishSentAgainWithItsTokenAfterASignInIsAnsweredFromTheRecordAndCountedOnce) {
  LoadOneAllStarBoss();
  const std::string token = _phone->SignUp()->UserToken;
  SendControlCommand(Config::SourcePath(), "stock 4 7");
  const auto launch = [&] {
    const auto game = New<Phone>();
    ResultOf(game->Open<ILoginService>().LoginAsync(nullptr, token, ""));
    return game;
  };
  const auto start = OneAllStarBossStart(_phone->User()->Cards().Keys()[0]);
  const auto report = &OneAllStarBossFinish;
  const auto finishing = [](Phone& game, const std::string& finishToken) {
    return WithHeaders(game.Open<IEventRaidService>(), {{HeaderKeys::RequestToken, finishToken}});
  };
  const auto reported = [] { return SendControlCommand(Config::SourcePath(), "raid-all-star-play reported"); };
  const auto dealt = [] { return SendControlCommand(Config::SourcePath(), "raid-boss 5 dealt"); };
  const int ended = ToInt(ApiStatusCode::LiveAlreadyEnded);

  // Started, and first reported after a relaunch.
  const auto first = launch();
  const std::int64_t playIdx = ResultOf(first->Open<IEventRaidService>().StartRaidAllStarSoloLiveAsync(start))->PlayIdx;
  const auto second = launch();
  const auto answer = ResultOf(finishing(*second, "ZmluaXNoLTE=").FinishRaidAllStarLiveAsync(report(playIdx)));
  ASSERT_NE(answer->ClearInfo, nullptr);
  const std::string reportedOnce = reported();
  const std::string dealtOnce = dealt();
  EXPECT_EQ(dealtOnce, "150");

  // Its answer lost, and sent again by the next launches, the last of them weeks later.
  for (const char* later : {"+0s", "+30d"}) {
    SCOPED_TRACE(later);
    SendControlCommand(Config::SourcePath(), Format("clock {0}", later));
    const auto again = ResultOf(finishing(*launch(), "ZmluaXNoLTE=").FinishRaidAllStarLiveAsync(report(playIdx)));
    ASSERT_NE(again->ClearInfo, nullptr);
    EXPECT_EQ(again->ClearInfo->Score, answer->ClearInfo->Score);
    EXPECT_EQ(reported(), reportedOnce);
    EXPECT_EQ(dealt(), dealtOnce);
  }
  EXPECT_EQ(launch()->User()->Stocks()[4], 4) << "one challenge paid for";

  // Refused, and nothing counted: the same finish under a new token; the play's finish from another player, with the
  // token that the owner's was answered under; a finish of a play never started.
  const auto stranger = New<Phone>();
  stranger->SignUp();
  const auto owner = launch();
  const struct {
    const char* What;
    Ref<Phone> Game;
    std::int64_t PlayIdx;
    std::string Token;
  } refusals[] = {{"under a new token", owner, playIdx, "ZmluaXNoLTI="},
                  {"another player's", stranger, playIdx, "ZmluaXNoLTE="},
                  {"never started", owner, playIdx + 100, "ZmluaXNoLTM="}};
  for (const auto& refused : refusals) {
    EXPECT_EQ(StatusOf(finishing(*refused.Game, refused.Token).FinishRaidAllStarLiveAsync(report(refused.PlayIdx))),
              ended)
        << refused.What;
  }
  EXPECT_EQ(reported(), reportedOnce);
  EXPECT_EQ(dealt(), dealtOnce);
}

// A start asked again for the play index of a finish that the game kept is marked as answered before: the server
// answers it from the record of its token alone, the same play and nothing spent again, and refuses it under a token
// that it never answered (a record spoilt on the device), another player's token, or no token, paying for nothing
// and leaving the play open, which its finish still counts.
TEST_F(HandlerTest, AStartAskedAgainAsAnsweredBeforeIsAnsweredFromItsRecordAloneAndNeverSpendsAgain) {
  LoadOneAllStarBoss();
  _phone->SignUp();
  SendControlCommand(Config::SourcePath(), "stock 4 7");
  const auto start = OneAllStarBossStart(_phone->User()->Cards().Keys()[0]);
  const auto raids = [](Phone& game, RpcHeaders headers) {
    return WithHeaders(game.Open<IEventRaidService>(), std::move(headers));
  };
  const auto askedAgain = [&](Phone& game, const std::string& token) {
    return raids(game, {{HeaderKeys::RequestToken, token}, {HeaderKeys::AnsweredBefore, "1"}})
        .StartRaidAllStarSoloLiveAsync(start);
  };
  const std::int64_t playIdx =
      ResultOf(raids(*_phone, {{HeaderKeys::RequestToken, "c3RhcnQtMQ=="}}).StartRaidAllStarSoloLiveAsync(start))
          ->PlayIdx;
  const std::string open = Format("open {0}", playIdx);
  ASSERT_EQ(SendControlCommand(Config::SourcePath(), "raid-all-star-play"), open);

  EXPECT_EQ(ResultOf(askedAgain(*_phone, "c3RhcnQtMQ=="))->PlayIdx, playIdx);
  const auto stranger = New<Phone>();
  stranger->SignUp();
  SendControlCommand(Config::SourcePath(), "stock 4 7");
  const std::pair<const char*, std::function<Task<Ref<LiveStartResponse>>()>> refusals[] = {
      {"a token never answered", [&] { return askedAgain(*_phone, "c3BvaWx0LTE="); }},
      {"another player's token", [&] { return askedAgain(*stranger, "c3RhcnQtMQ=="); }},
      {"no token",
       [&] {
         return raids(*_phone, {{HeaderKeys::AnsweredBefore, "1"}}).StartRaidAllStarSoloLiveAsync(start);
       }},
  };
  for (const auto& [what, ask] : refusals) {
    EXPECT_EQ(StatusOf(ask()), ToInt(ApiStatusCode::BadRequest)) << what;
  }
  EXPECT_EQ(_phone->User()->Stocks()[4], 4) << "one challenge paid for";
  EXPECT_EQ(stranger->User()->Stocks()[4], 7);
  // The play first started is still the open one, and its finish counts.
  ASSERT_NE(
      ResultOf(_phone->Open<IEventRaidService>().FinishRaidAllStarLiveAsync(OneAllStarBossFinish(playIdx)))->ClearInfo,
      nullptr);
}

}  // namespace
}  // namespace DevServer
