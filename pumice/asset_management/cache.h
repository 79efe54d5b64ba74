#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/map.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Items by name, each loaded once however many callers ask for it at the same time. An empty result is kept like any
/// other; a failure reaches all who were waiting and is not kept.
template <class T>
class Cache : public RefCounted {
 public:
  Task<T> GetOrLoadAsync(std::string name) {
    if (const T* cached = _cache.Find(name)) co_return *cached;
    if (const Task<T>* running = _loadings.Find(name)) co_return co_await Task<T>(*running);

    const Task<T> load = LoadAsync(name);
    _loadings.Add(name, load);
    const Disposable inFlight([&] { _loadings.Remove(name); });
    T item = co_await load;
    co_return _cache.Set(name, std::move(item));
  }

  /// Forgets one item, so that the next caller loads it again.
  void Remove(const std::string& name) {
    if (const T* cached = _cache.Find(name)) OnClear(*cached);
    _cache.Remove(name);
  }
  /// Loads under way are left to finish.
  void ClearAll() {
    for (const auto& entry : std::exchange(_cache, {})) OnClear(entry.Value);
  }

 protected:
  virtual Task<T> LoadAsync(std::string name) = 0;
  virtual void OnClear(const T& item) {}

 private:
  Map<std::string, Task<T>> _loadings;
  Map<std::string, T> _cache;
};

}  // namespace Pumice
