// Each of these would dangle at its first wait, so each must fail to compile.
#include "engine/async/waits.h"

using namespace Engine;

#if defined(REFERENCE_PARAMETER)
Task<> Greet(int times, const std::string& name) { co_await NextFrame(); }
#elif defined(FIRST_REFERENCE_PARAMETER)
Task<> Greet(const std::string& name) { co_await NextFrame(); }
#elif defined(CAPTURING_LAMBDA)
Task<> Greet(int times) {
  return [times]() -> Task<> { co_await DelayFrames(times); }();
}
#endif
