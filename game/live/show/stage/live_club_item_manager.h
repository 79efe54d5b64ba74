#pragma once

#include "engine/core/array.h"
#include "engine/core/ref.h"
#include "game/prelude.h"

namespace Game {

class ClubBackgroundModule;
class ClubItemObject;
class SoundManagerBase;

/// Keeps the stage's items in time with a song.
class LiveClubItemManager : public RefCounted {
 public:
  /// `triggers` are ascending times. Each switches the effects of the trigger items, which start off, on or off.
  LiveClubItemManager(const ClubBackgroundModule& stage, const Ref<SoundManagerBase>& song,
                      const Array<float>& triggers);

  /// To be called in every frame.
  void Update();
  /// The triggers still to come.
  int PendingCount() const { return _triggers.Count(); }
  /// Replaces the triggers still to come, as another song takes over the clock.
  void SetTriggers(const Array<float>& triggers) { _triggers = triggers.Reversed(); }

 private:
  void SetTriggered(bool isActive);

  Array<Ref<ClubItemObject>> _beatObjects;
  Array<Ref<ClubItemObject>> _triggerObjects;
  Weak<SoundManagerBase> _soundManager;
  /// The next is the last.
  Array<float> _triggers;
  bool _isActive = false;
};

}  // namespace Game
