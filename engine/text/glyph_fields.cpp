#include "engine/text/glyph_fields.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace Engine {
namespace {

using Key = std::pair<const Glyph*, int>;

/// A field ordered but not yet taken.
struct Order {
  bool IsBegun = false;
  bool IsDone = false;
  GlyphBitmap Field;
  std::exception_ptr Failure;
};

class Workshop {
 public:
  Workshop() {
    for (int worker = 0; worker < WorkerCount; ++worker) std::thread([this] { Serve(); }).detach();
  }

  void Add(Key key) {
    const std::lock_guard lock(_mutex);
    if (!_orders.try_emplace(key).second) return;
    _waiting.push_back(key);
    _hasWork.notify_one();
  }

  GlyphBitmap Take(Key key) {
    std::unique_lock lock(_mutex);
    const auto found = _orders.find(key);
    if (found == _orders.end()) {
      lock.unlock();
      return GlyphFields::Make(*key.first, key.second);
    }
    while (const auto next = Next()) {
      lock.unlock();
      Fill(*next);
      lock.lock();
    }
    _finished.wait(lock, [&] { return found->second.IsDone; });
    Order order = std::move(found->second);
    _orders.erase(found);
    if (order.Failure) std::rethrow_exception(order.Failure);
    return std::move(order.Field);
  }

 private:
  static constexpr int WorkerCount = 3;

  /// Marks the next order that nobody has begun as begun. Called with the lock held.
  std::optional<Key> Next() {
    while (!_waiting.empty()) {
      const Key key = _waiting.front();
      _waiting.pop_front();
      // A field that was taken before anyone began it is no longer ordered.
      const auto found = _orders.find(key);
      if (found == _orders.end() || found->second.IsBegun) continue;
      found->second.IsBegun = true;
      ++_busy;
      return key;
    }
    return std::nullopt;
  }

  /// Makes a begun order's field. Called without the lock.
  void Fill(Key key) {
    Order made;
    try {
      made.Field = GlyphFields::Make(*key.first, key.second);
    } catch (...) {
      made.Failure = std::current_exception();
    }
    const std::lock_guard lock(_mutex);
    Order& order = _orders.at(key);
    order.Field = std::move(made.Field);
    order.Failure = made.Failure;
    order.IsDone = true;
    --_busy;
    _finished.notify_all();
  }

  [[noreturn]] void Serve() {
    while (true) {
      std::unique_lock lock(_mutex);
      _hasWork.wait(lock, [this] { return !_waiting.empty(); });
      const auto key = Next();
      lock.unlock();
      if (key) Fill(*key);
    }
  }

  std::mutex _mutex;
  std::condition_variable _hasWork;
  std::condition_variable _finished;
  std::deque<Key> _waiting;
  /// Only Take removes an order, and only a begun one is filled, so an order that a worker fills is still there.
  std::map<Key, Order> _orders;
  int _busy = 0;
};

// Never freed: its workers live until the process ends.
Workshop& TheWorkshop() {
  static auto& workshop = *new Workshop;
  return workshop;
}

}  // namespace

GlyphBitmap GlyphFields::Make(const Glyph& glyph, int pixelsPerEm) {
  GlyphBitmap field = glyph.Face->Rasterize(glyph.Index, pixelsPerEm);
  if (field.Coverage.empty()) return field;
  return ToDistanceField(field, static_cast<int>(std::lround(GlyphAtlas::Spread * static_cast<float>(pixelsPerEm))));
}

void GlyphFields::Order(const Glyph& glyph, int pixelsPerEm) { TheWorkshop().Add({&glyph, pixelsPerEm}); }

GlyphBitmap GlyphFields::Take(const Glyph& glyph, int pixelsPerEm) { return TheWorkshop().Take({&glyph, pixelsPerEm}); }

}  // namespace Engine
