#pragma once

#include "engine/async/frame_loop.h"
#include "engine/core/array.h"
#include "engine/reactive/create.h"

// Streams that follow the frame loop. Each subscription keeps its own time, from the moment it is made.
namespace Engine {

inline Observable<> EveryUpdate() { return FrameLoop::Every(Phase::Update); }
inline Observable<> EveryLateUpdate() { return FrameLoop::Every(Phase::LateUpdate); }

/// Fires once, after `seconds`.
Observable<> Timer(float seconds, Clock clock = Clock::Scaled);
/// Counts 0, 1, 2 ..., first after `due` and then every `period`. A `due` of 0 fires on subscription.
Observable<int> Timer(float due, float period, Clock clock = Clock::Scaled);
/// Counts 0, 1, 2 ..., every `period`.
inline Observable<int> Interval(float period, Clock clock = Clock::Scaled) { return Timer(period, period, clock); }

/// Gives what `read` returns on subscription, and again in each frame in which it has changed.
template <class Read, class T = std::decay_t<std::invoke_result_t<Read>>>
Observable<T> EveryValueChanged(Read read) {
  const auto now = Observable<>(Detail::MakeStream([](const Ref<Detail::Listener>& listener) {
    const Unit unit;
    listener->Next(&unit);
    listener->Complete();
  }));
  return now.Merge(EveryUpdate()).Select([read]() -> T { return read(); }).DistinctUntilChanged();
}

/// Gathers the values of each frame and gives them together, before that frame is laid out and drawn.
template <class T>
Observable<Array<T>> BatchFrame(const Observable<T>& source) {
  class Batcher final : public Detail::Relay {
   public:
    using Relay::Relay;

   private:
    void OnNext(const void* value) override {
      _batch.Add(*static_cast<const T*>(value));
      if (_flush) return;
      _flush = FrameLoop::Every(Phase::Cleanup).Subscribe([this] {
        const RefBase self(this);
        _flush.Dispose();
        const auto batch = std::exchange(_batch, {});
        _downstream->Next(&batch);
      });
    }

    Array<T> _batch;
    Subscription _flush;
  };
  return Observable<Array<T>>(
      Detail::MakeStream([source](const Ref<Detail::Listener>& listener) { source.Listen(New<Batcher>(listener)); }));
}

/// All the streams as one.
template <class T>
Observable<T> Merge(const Array<Observable<T>>& streams) {
  Observable<T> merged;
  for (const auto& stream : streams) merged = merged.Merge(stream);
  return merged;
}

}  // namespace Engine
