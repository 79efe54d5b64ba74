#include "engine/async/waits.h"
#include "tests/support/frames.h"

namespace Engine {
namespace {

using Tasks = SceneTest;

Task<int> AnswerAfter(float seconds, int answer) {
  co_await Delay(seconds);
  if (answer < 0) throw ArgumentError("negative");
  co_return answer;
}

TEST_F(Tasks, EveryAwaiterContinuesInTheFrameInWhichTheTaskEnds) {
  const auto frameAfter = [](Task<int> task) -> Task<int> {
    co_await task;
    co_return Time::FrameCount();
  };
  const int start = Time::FrameCount();
  const auto shared = AnswerAfter(1, 7);
  EXPECT_EQ(Await(WhenAll(Array{frameAfter(shared), frameAfter(frameAfter(shared))})), (Array{start + 60, start + 60}));
}

TEST_F(Tasks, OnlyUnobservedFailuresAreLogged) {
  const CancellationTokenSource source;
  Delay(5, source.Token()).Forget();
  source.Cancel();
  const auto handled = []() -> Task<bool> {
    const auto outcome = co_await AnswerAfter(0, -1).Settled();
    co_return outcome.FailureAs<ArgumentError>() != nullptr;
  };
  EXPECT_TRUE(Await(handled()));
  EXPECT_TRUE(TakeErrors().empty());

  AnswerAfter(0, -1).Forget();
  static_cast<void>(AnswerAfter(0, -1));
  RunFrames();
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Tasks, CombinatorsAndClocks) {
  EXPECT_EQ(Await(WhenAny(Delay(0.2f), AnswerAfter(0.1f, 1))), 1);
  EXPECT_THROW(Await(WhenAll(Delay(100), AnswerAfter(0.1f, -1)), 10), ArgumentError);

  Time::SetTimeScale(0);
  EXPECT_EQ(Await(WhenAny(Delay(0.1f), Delay(0.5f, Clock::Unscaled))), 1);
}

TEST_F(Tasks, WorkersAnswerOnTheMainThread) {
  EXPECT_EQ(Await(RunOnWorker([] { return 42; })), 42);
  EXPECT_THROW(Await(RunOnWorker([] { throw IoError("disk"); })), IoError);
}

TEST_F(Tasks, ADroppedCompletionSourceCancelsItsAwaiters) {
  const auto task = TaskCompletionSource<int>().GetTask();
  RunFrames();
  EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace Engine
