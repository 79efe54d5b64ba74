#include "engine/async/time.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "game/masters/date_time_helper.h"
#include "game/multi/multi_module_base.h"
#include "pumice/config.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

/// The song pick's scene as its template builds it, on a clock that follows the frames.
class RoomLobby : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The alert plays from the game's own sounds.
    Pumice::Config::SetInstance({});
    Start() = DateTime::UtcNow();
    DateTime::SetUtcClock([] { return Start().AddSeconds(Time::UnscaledNow()); });
    _scene = Resources::Instantiate("Scene/MultiMusicSelect");
  }
  void TearDown() override {
    DateTime::SetUtcClock(nullptr);
    SceneTest::TearDown();
  }

  static DateTime& Start() {
    static DateTime start;
    return start;
  }
  std::string TextOf(const char* name) const { return _scene->FindDescendant(name)->GetComponent<Text>()->GetText(); }

  Ref<GameObject> _scene;
};

TEST_F(RoomLobby, ADeadlineShowsWholeSecondsUpAndCompletesOnceAtZero) {
  struct Case {
    double SecondsLeft;
    std::string Shown;
    bool IsCompleteAtOnce;
  };
  // A deadline that has passed completes before Initialize returns, so a scene that subscribes later must ask.
  for (const Case& each : {Case{-3, "0", true}, Case{5.4, "6", false}, Case{0.3, "1", false}}) {
    SCOPED_TRACE(each.SecondsLeft);
    _scene = Resources::Instantiate("Scene/MultiMusicSelect");
    const auto timer = _scene->GetComponentInChildren<MultiDeadLineTimer>(true);
    int completions = 0;
    timer->OnTimerComplete().Subscribe(timer, [&] { ++completions; });
    timer->Initialize(DateTimeHelper::Now().AddSeconds(each.SecondsLeft));
    EXPECT_EQ(TextOf("_timerText"), each.Shown);
    EXPECT_EQ(timer->IsComplete(), each.IsCompleteAtOnce);
    EXPECT_EQ(completions, each.IsCompleteAtOnce ? 1 : 0);

    RunSeconds(static_cast<float>(std::max(each.SecondsLeft, 0.0)) + 0.5f);
    EXPECT_EQ(TextOf("_timerText"), "0");
    EXPECT_TRUE(timer->IsComplete());
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(RoomLobby, TheSeatPanelFillsOnlyTheSeatsThereAreAndCountsNoOtherSeat) {
  const auto status = _scene->GetComponentInChildren<MultiUserStatus>(true);
  Array<Ref<RoomUser>> users;
  for (const char* name : {"ミナト", "ソラ"}) {
    users.Add(New<RoomUser>());
    users.Last()->Name = name;
  }
  status->Initialize(users);
  for (const int seat : {-1, 2, 3, 1, 1}) status->SetDecided(seat);
  EXPECT_EQ(TextOf("_totalUserNumber"), "2");
  // The same seat twice counts twice, as the room reports each choice once.
  EXPECT_EQ(TextOf("_decidedUserNumber"), "2");
  const auto cells = status->GetComponentsInChildren<MultiUserStatusCell>(true);
  ASSERT_EQ(cells.Count(), 4);
  EXPECT_EQ(cells.Count([](const auto& cell) { return cell->IsActiveSelf(); }), 2);
}

}  // namespace
}  // namespace Game
