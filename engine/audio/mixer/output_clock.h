#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

namespace Engine {

/// Tells which frame of the output is being heard at any moment, from the times at which the device asked for its
/// buffers. Requests come in bursts and the device's crystal drifts; the estimate follows the drift and not the bursts.
class OutputClock {
 public:
  /// Audio thread: at `now`, in seconds, the device asked for the buffer that begins with `frame`.
  void OnRequest(double now, int64_t frame);

  /// Main thread. Never runs backwards, and stands still at `mixedFrames` when the device stalls.
  double HeardFrame(double now, int64_t mixedFrames);

 private:
  static constexpr double Unknown = std::numeric_limits<double>::infinity();

  // When frame 0 would have been asked for, had the device always run as it does now.
  std::atomic<double> _origin = Unknown;
  double _heardFrame = 0;
};

}  // namespace Engine
