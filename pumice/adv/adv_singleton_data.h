#pragma once

#include "pumice/adv/adv_utility.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// A process-wide settings record of which a story can work on a temporary copy: while the copy exists, `Instance`
/// answers it, and what the story changes is dropped with it.
template <class T>
class ADVSingletonDataBase : public RefCounted {
 public:
  static T& Instance() {
    if (Temp()) return *Temp();
    return *Persistent();
  }
  static bool HasTemp() { return static_cast<bool>(Temp()); }

  /// A copy of the persistent record, in force until it is disposed of. A second one is refused: the first is kept.
  static Ref<T> CreateTemp() {
    if (Temp()) {
      ADVDebugLog::LogError("Tempデータが既に存在します。");
      return Temp();
    }
    const auto copy = New<T>();
    copy->CopyFrom(*Persistent());
    Temp() = copy;
    return copy;
  }

  /// Drops the temporary copy, only if it is still the one that `copy` names: a play that ends late cannot take away
  /// the copy of the play that followed it.
  static void DisposeTemp(const Ref<T>& copy) {
    if (Temp() == copy) Temp() = nullptr;
  }
  /// Drops the temporary copy, whichever it is.
  void Dispose() { Temp() = nullptr; }

  virtual void CopyFrom(const T& other) = 0;

 private:
  static Ref<T>& Temp() {
    static Ref<T> temp;
    return temp;
  }
  static Ref<T>& Persistent() {
    static Ref<T> persistent = New<T>();
    return persistent;
  }
};

}  // namespace Pumice::ADV
