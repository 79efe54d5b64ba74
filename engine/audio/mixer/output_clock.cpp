#include "engine/audio/mixer/output_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_format.h"

namespace Engine {
namespace {

// A buffer waits behind the one that is playing and the one that the system holds.
constexpr int LatencyFrames = 2 * AudioBlockFrames;
constexpr double Response = 0.01;
// A request this late is no jitter: the device has dropped out and starts afresh.
constexpr double DropoutSeconds = 0.05;

}  // namespace

void OutputClock::OnRequest(double now, int64_t frame) {
  const double measured = now - static_cast<double>(frame) / AudioSampleRate;
  const double origin = _origin;
  _origin = std::abs(measured - origin) > DropoutSeconds ? measured : std::lerp(origin, measured, Response);
}

double OutputClock::HeardFrame(double now, int64_t mixedFrames) {
  const double estimate = (now - _origin) * AudioSampleRate - LatencyFrames;
  _heardFrame = std::max(_heardFrame, std::min(estimate, static_cast<double>(mixedFrames)));
  return _heardFrame;
}

}  // namespace Engine
