#pragma once

#include "engine/render/canvas_group.h"
#include "game/live/fever/fever_plan.h"
#include "game/live/notes/note.h"

namespace Game {

class FeverCharacterCutin;
class FeverFullChargeAnimation;
class FeverGauge;
class ILiveRoom;
class LiveNormalCutinManager;
class SoundManager;

/// In the order in which a fever goes through them, from `None` on; it ends as `Disabled`.
ENUM(FeverStatus, int, Disabled, None, Prepare, Ready, Active);

/// The stretch of a multiplayer live in which every note scores more, provided that the room has filled its gauges.
class FeverManager : public Component, public IEvaluated {
  COMPONENT(FeverManager, Component);

 public:
  void SetData(const Array<float>& noteTimes, float prepare, float begin, float end, const PassiveSkillData& passive);
  /// Without a room there is no fever.
  void SetHolder(const Ref<ILiveRoom>& room);
  void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) override;

  FeverStatus Status() const { return _status; }
  float Multiplier() const { return _plan.Multiplier; }
  /// Whether the fever is on screen, or will be within that time.
  bool WillDisplayAnimation(float seconds) const;
  /// The members' portraits together, which a room's live fades while a skill's cut-in lies over them.
  CanvasGroup& Members() const { return *_members; }

 private:
  void Update() override;
  void ShowMember(int index);
  /// In a room the members' portraits give way to the room's score panels.
  void StandUnderRoomPanels();
  void Begin();
  void Fail();

  Weak<SoundManager> _soundManager;
  Weak<LiveNormalCutinManager> _normalCutinManager;
  Ref<FeverGauge> _feverGauge;
  Ref<CanvasGroup> _members;
  /// By the members' places in the room.
  Array<Ref<FeverCharacterCutin>> _feverCharacters;
  Ref<FeverFullChargeAnimation> _fullCharge;

  Ref<ILiveRoom> _room;
  FeverPlan _plan;
  FeverStatus _status = FeverStatus::Disabled;
  int _currentCount = 0;
};

}  // namespace Game
