/*
 * Checks what subscribers of push streams receive and when they stop. Record subscribes on behalf
 * of _owner and collects values in _seen, which TakeSeen empties, so a check sees just what came
 * since the last one. Replacing or clearing _owner ends the subscriptions tied to it.
 */
#include "engine/reactive/subject.h"
#include "engine/reactive/timers.h"
#include "tests/support/frames.h"

namespace Engine {
namespace {

class Streams : public SceneTest {
 protected:
  void Record(const Observable<int>& stream) {
    stream.Subscribe(_owner, [this](int value) { _seen.Add(value); });
  }
  Array<int> TakeSeen() { return std::exchange(_seen, {}); }

  Ref<Object> _owner = New<Object>();
  Array<int> _seen;
};

TEST_F(Streams, ListenersMayComeGoAndFailDuringDispatch) {
  Subject<int> subject;
  Subscription once, victim;
  // Reads its captured string after disposing of itself, so the captures must outlive that call.
  once = subject.Subscribe([&, name = std::string(64, 'x')] {
    once.Dispose();
    victim.Dispose();
    Record(subject);
    throw Error(name);
  });
  victim = subject.Subscribe([] { FAIL(); });
  Record(subject.Select([](int value) { return -value; }));
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(TakeSeen(), (Array{-1, -2, 2}));
  EXPECT_EQ(TakeErrors().size(), 1u);

  _owner = nullptr;
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(Streams, PropertiesAndOperators) {
  ReactiveProperty<int> property(1);
  ReplaySubject<int> replay;
  replay.OnNext(8);
  replay.OnNext(9);
  Record(property.Merge(replay));
  property.SetValue(1);
  property.SetValueAndForceNotify(1);
  // The current value, the last one replayed and the forced repeat; setting an equal value sends
  // nothing.
  EXPECT_EQ(TakeSeen(), (Array{1, 9, 1}));

  _owner = New<Object>();
  const auto next = property.Changes().FirstAsync();
  // The differences are 1, 2, 3 and 4, of which Skip and Take leave 2 and 3.
  Record(property.Pairwise().Select([](auto pair) { return pair.second - pair.first; }).Skip(1).Take(2));
  for (const int value : {2, 4, 7, 11}) property.SetValue(value);
  EXPECT_EQ(TakeSeen(), (Array{2, 3}));
  EXPECT_EQ(next.Result(), 2);
}

TEST_F(Streams, FollowTheFrameLoop) {
  Record(Interval(0.5f));
  RunSeconds(1.5f);
  EXPECT_EQ(TakeSeen(), (Array{0, 1, 2}));

  _owner = New<Object>();
  int watched = 5;
  Subject<int> burst;
  Record(EveryValueChanged([&] { return watched; }));
  Record(BatchFrame(burst).Select([](const Array<int>& batch) { return batch.Sum(); }));
  burst.OnNext(10);
  burst.OnNext(20);
  RunFrames(2);
  watched = 6;
  RunFrames(2);
  EXPECT_EQ(TakeSeen(), (Array{5, 30, 6}));
  // Ends the polling before watched, captured by reference, goes out of scope.
  _owner = nullptr;
}

}  // namespace
}  // namespace Engine
