#pragma once

#include <array>
#include <atomic>

namespace Engine {

/// Carries the latest value from one thread to another. Neither side ever waits, and it cannot fill up: each side owns
/// one of three slots and swaps it for the one in the middle.
template <class T>
class Mailbox {
 public:
  void Post(const T& value) {
    _slots[_writing] = value;
    _writing = _middle.exchange(_writing | Fresh, std::memory_order_acq_rel) & ~Fresh;
  }

  /// Valid until the next call.
  const T& Latest() {
    if (_middle.load(std::memory_order_relaxed) & Fresh) {
      _reading = _middle.exchange(_reading, std::memory_order_acq_rel) & ~Fresh;
    }
    return _slots[_reading];
  }

 private:
  static constexpr int Fresh = 4;

  std::array<T, 3> _slots{};
  int _writing = 0;
  std::atomic<int> _middle = 1;
  int _reading = 2;
};

}  // namespace Engine
