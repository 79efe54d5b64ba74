/*
 * Builds timers on the frame loop: each subscription gets its own Ticker, which checks its due
 * time in every update and sends a running count downstream.
 */
#include "engine/reactive/timers.h"

namespace Engine {
namespace {

class Ticker final : public Detail::Relay {
 public:
  Ticker(const Ref<Listener>& downstream, float due, float period, Clock clock)
      : Relay(downstream), _due(Time::Now(clock) + due), _period(period), _clock(clock) {}

  // With due 1, period 1 and a stall until 3.5, the due time becomes 3.5, not 2, so one tick goes
  // out instead of three.
  void Tick() {
    // Ticks that a stall has swallowed are not made up for.
    _due = std::max(_due + _period, Time::Now(_clock));
    const int count = _count++;
    _downstream->Next(&count);
  }

 private:
  void OnNext(const void*) override {
    if (Time::HasReached(_due, _clock)) Tick();
  }

  double _due;
  float _period;
  Clock _clock;
  int _count = 0;
};

}  // namespace

// Period 0 would tick in each frame; First ends it after one.
Observable<> Timer(float seconds, Clock clock) { return Timer(seconds, 0, clock).First().AsUnit(); }

Observable<int> Timer(float due, float period, Clock clock) {
  return Observable<int>(Detail::MakeStream([=](const Ref<Detail::Listener>& listener) {
    const auto ticker = New<Ticker>(listener, due, period, clock);
    if (due <= 0) ticker->Tick();
    EveryUpdate().Listen(ticker);
  }));
}

}  // namespace Engine
