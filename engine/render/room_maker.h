#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/math/vector.h"

namespace Engine {

/// Makes room on the graphics card for textures on a thread of its own, through a second context that shares the main
/// one's textures. A software rasteriser zeroes the whole memory of a new texture, which the system first has to fault
/// in page by page: about 10 ms for a picture of the screen's size, that the main thread need not spend.
class RoomMaker {
 public:
  struct Order {
    Vector2Int Size;
    /// Levels of a picture filled with its smaller copies; 0 for a target, which has its picture alone.
    int Levels = 0;
  };

  /// Beside the context that is current on this thread, or null when it allows no second one.
  static std::unique_ptr<RoomMaker> Start();
  RoomMaker(const RoomMaker&) = delete;
  ~RoomMaker();

  /// A number by which to take the room once it is made. From the main thread.
  int Ask(Order order);
  /// The texture made for the order, waiting while it is being made. An order not yet begun is withdrawn instead, and
  /// then, as when the room could not be made, it is 0: the caller makes it itself.
  unsigned Take(int order);
  /// Whether the order's room is ready to be taken at once.
  bool IsMade(int order);
  /// Lets go of an order whose texture has died. From any thread.
  void Drop(int order);

 private:
  RoomMaker() = default;
  void Run();

  void* _display = nullptr;
  void* _context = nullptr;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::pair<int, Order>> _waiting;
  int _making = 0;
  std::map<int, unsigned> _made;
  std::set<int> _dropped;
  int _lastOrder = 0;
  bool _isStopping = false;
  bool _isBroken = false;
  std::thread _thread;
};

}  // namespace Engine
