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

}  // namespace
}  // namespace DevServer
