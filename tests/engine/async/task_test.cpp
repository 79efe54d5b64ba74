/*
 * Checks when tasks go on, how they fail and what cancels them, with simulated frames in place of
 * real waiting; only work given to a worker thread runs in its own time. A flow started by a
 * method of an object is bound to that object, so ending the object cancels the flow's waits,
 * whereas a wait started outside a flow runs on. Failures that nobody observes land in an error
 * log, which the tests empty with TakeErrors.
 */
#include <gmock/gmock.h>

#include "engine/async/waits.h"
#include "engine/reactive/subject.h"
#include "tests/support/frames.h"

namespace Engine {

// This function and the next stay outside the unnamed namespace, because the test of the logged
// calls looks for their names as "Engine::FailAfterAFrame()" and "Engine::FailOnAWorker()".
Task<> FailAfterAFrame() {
  co_await Delay(0.1f);
  throw FormatError("spoilt");
}
void FailOnAWorker() { throw IoError("disk"); }

namespace {

using Tasks = SceneTest;

Task<int> AnswerAfter(float seconds, int answer) {
  co_await Delay(seconds);
  // A negative answer makes a task that fails only after its delay, not while it is being created.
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
  // One second is 60 frames. One awaiter hangs directly on the shared task and the other at the
  // end of a chain of two; if a link cost a frame, the second would report a later one.
  EXPECT_EQ(Await(WhenAll(Array{frameAfter(shared), frameAfter(frameAfter(shared))})), (Array{start + 60, start + 60}));
}

TEST_F(Tasks, OnlyUnobservedFailuresAreLogged) {
  const CancellationTokenSource source;
  // A canceled task is not a failure, so it leaves nothing in the log even when forgotten.
  Delay(5, source.Token()).Forget();
  source.Cancel();
  const auto handled = []() -> Task<bool> {
    const auto outcome = co_await AnswerAfter(0, -1).Settled();
    co_return outcome.FailureAs<ArgumentError>() != nullptr;
  };
  EXPECT_TRUE(Await(handled()));
  EXPECT_TRUE(TakeErrors().empty());

  AnswerAfter(0, -1).Forget();
  // Dropping the task without a word counts as unobserved just like Forget, hence two errors.
  static_cast<void>(AnswerAfter(0, -1));
  RunFrames();
  EXPECT_EQ(TakeErrors().size(), 2u);
}

// By the time that a failed task is reported its stack is gone: the report says where it was thrown, on this thread or
// on a worker.
TEST_F(Tasks, AFailureIsLoggedWithTheCallsUnderWayWhereItWasThrown) {
  FailAfterAFrame().Forget();
  RunOnWorker(&FailOnAWorker).Forget();
  std::vector<std::string> errors;
  // The worker finishes in real time, so the number of frames it takes is not known, nor which
  // error comes first.
  for (int frame = 0; frame < 200 && errors.size() < 2; ++frame) {
    RunFrames();
    for (auto& error : TakeErrors()) errors.push_back(std::move(error));
  }
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors, testing::UnorderedElementsAre(testing::StartsWith("Engine::FormatError: spoilt\n  at "),
                                                    testing::StartsWith("Engine::IoError: disk\n  at ")));
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("  at Engine::FailAfterAFrame()")));
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("  at Engine::FailOnAWorker()")));
}

TEST_F(Tasks, CombinatorsAndClocks) {
  // WhenAny gives the index of the task that ended first, here the second one.
  EXPECT_EQ(Await(WhenAny(Delay(0.2f), AnswerAfter(0.1f, 1))), 1);
  EXPECT_THROW(Await(WhenAll(Delay(100), AnswerAfter(0.1f, -1)), 10), ArgumentError);

  Time::SetTimeScale(0);
  // With time scaled to 0 the shorter delay stands still, so the longer one on the unscaled clock
  // wins.
  EXPECT_EQ(Await(WhenAny(Delay(0.1f), Delay(0.5f, Clock::Unscaled))), 1);
}

TEST_F(Tasks, WorkersAnswerOnTheMainThread) {
  EXPECT_EQ(Await(RunOnWorker([] { return 42; })), 42);
  EXPECT_THROW(Await(RunOnWorker([] { throw IoError("disk"); })), IoError);
}

/// An object whose end a test chooses.
class Owner : public Object {
 public:
  Task<> WaitAsync(int kind) {
    switch (kind) {
      case 0: co_await Delay(1); break;
      case 1: co_await NextFrame(); break;
      case 2: co_await WaitUntil([] { return false; }); break;
      case 3: co_await Clicked.FirstAsync(); break;
      case 4: co_await Helper(); break;
      // The temporary source lives in the coroutine's frame until the await is over, so the token
      // does not outlive it during the wait.
      default: co_await WaitUntilCanceled(CancellationTokenSource().Token());
    }
    // Runs only if the wait came back normally; a flow that is canceled at its wait does not get
    // here.
    Reached = true;
  }
  static Task<> Helper() { co_await Delay(0.5f); }
  void End() { EndLife(); }

  CancellationTokenSource Source;
  Subject<> Clicked;
  bool Reached = false;
};

TEST_F(Tasks, WaitsEndWithTheOwnerOfTheirFlow) {
  const int running = Task<>::RunningCount();
  for (int kind = 0; kind <= 5; ++kind) {
    const auto owner = New<Owner>();
    const auto wait = owner->WaitAsync(kind);
    owner->End();
    RunFrames(2);
    EXPECT_TRUE(wait.IsCanceled()) << kind;
    EXPECT_FALSE(owner->Reached) << kind;
  }
  // A flow that started on a shell waits no more than one that outlived it, and a wait outside any flow runs on.
  const auto shell = New<Owner>();
  shell->End();
  // Canceled straight away, without a frame having run.
  EXPECT_TRUE(shell->WaitAsync(0).IsCanceled());
  // Counted just before, since a flow that an earlier test left behind may end meanwhile when they share a process.
  const int beforeFree = Task<>::RunningCount();
  const auto free = Delay(0.1f);
  EXPECT_EQ(Task<>::RunningCount(), beforeFree + 1);
  RunSeconds(0.2f);
  EXPECT_TRUE(free.IsSucceeded());
  EXPECT_LE(Task<>::RunningCount(), running);
}

/// Shows what a load brings, unless it has gone by then.
class Shelf : public Object {
 public:
  Task<> ShowAsync(Task<int> load) {
    // A local of the coroutine, so its release is counted however the flow ends; the test wants
    // exactly one.
    const Disposable held([this] { ++Released; });
    Shown = co_await WhileAlive(load);
  }
  void End() { EndLife(); }

  int Shown = 0;
  int Released = 0;
};

TEST_F(Tasks, AnAwaitWhileAliveEndsItsFlowQuietlyOnceItsObjectHasGone) {
  enum class Ends { Alive, WhileWaiting, BeforeAReadyAnswer, WhileWaitingAndTheLoadFails };
  for (const Ends ends :
       {Ends::Alive, Ends::WhileWaiting, Ends::BeforeAReadyAnswer, Ends::WhileWaitingAndTheLoadFails}) {
    SCOPED_TRACE(static_cast<int>(ends));
    const auto shelf = New<Shelf>();
    const TaskCompletionSource<int> load;
    // The setters only try: once a failure or a result is in, the later calls change nothing. That
    // lets one case fail first and another answer twice.
    const auto answer = [&] {
      if (ends == Ends::WhileWaitingAndTheLoadFails) load.TrySetFailure(std::make_exception_ptr(IoError("disk")));
      load.TrySetResult(7);
    };
    if (ends == Ends::BeforeAReadyAnswer) {
      answer();
      shelf->End();
    }
    const auto shown = shelf->ShowAsync(load.GetTask());
    // In the case that ended its object before the load was awaited, this is a second end, which
    // must do no harm.
    if (ends != Ends::Alive) shelf->End();
    answer();
    ASSERT_TRUE(shown.IsCompleted());
    // The failure of a load still reaches the flow after its object has gone; otherwise the flow
    // completes without being canceled, and its result is not written.
    EXPECT_EQ(shown.FailureAs<IoError>() != nullptr, ends == Ends::WhileWaitingAndTheLoadFails);
    EXPECT_FALSE(shown.IsCanceled());
    EXPECT_EQ(shelf->Shown, ends == Ends::Alive ? 7 : 0);
    EXPECT_EQ(shelf->Released, 1);
  }
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Tasks, ATokenSourceEndsWithTheObjectThatHasIt) {
  const auto owner = New<Owner>();
  const CancellationToken token = owner->Source.Token();
  const CancellationTokenSource local;
  owner->End();
  // Ending the owner cancels the source that is its member, but not the one that the test itself
  // holds.
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_FALSE(local.IsCancellationRequested());
}

TEST_F(Tasks, ADroppedCompletionSourceCancelsItsAwaiters) {
  // The source is a temporary and is gone at the end of this statement, leaving a task that nobody
  // can complete any more.
  const auto task = TaskCompletionSource<int>().GetTask();
  RunFrames();
  EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace Engine
