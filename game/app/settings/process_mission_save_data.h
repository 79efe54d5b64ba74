#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Shared {
enum class MissionTarget : int;
}

namespace Game {

/// Tells the server which kinds of settings have changed. Makes no call for none.
Task<> ReportChangedSettingsAsync(Array<MissionTarget> targets);

/// Saved settings whose changes count for missions. `T` offers `ChangedTargets(const T& before)`.
template <class T>
class ProcessMissionSaveData : public SaveData<T> {
 public:
  /// The record is saved whether or not the report succeeds.
  Task<> SaveAndProcessMissionAsync() {
    const Ref<T> before = SaveData<T>::Load();
    this->Save();
    co_await ReportChangedSettingsAsync(static_cast<const T*>(this)->ChangedTargets(*before));
  }

 protected:
  template <class... Members>
  bool DiffersIn(const T& other, Members... members) const {
    return ((static_cast<const T*>(this)->*members != other.*members) || ...);
  }
};

}  // namespace Game
