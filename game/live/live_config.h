#pragma once

#include "game/live/notes/lane.h"
#include "shared/logic/evaluation.h"
#include "shared/objects/note_data.h"

namespace Game {

/// How a live plays: the values of live_config.xml.
class LiveConfig : public Component {
  COMPONENT(LiveConfig, Component);

 public:
  static constexpr int CenterLaneId = 3;

  static const LiveConfig& Instance();

  /// From the left. The outer two are the discs; the slider runs over the five between.
  const Array<Lane>& Lanes() const { return _lanes; }
  int GetDamage(Evaluation evaluation) const { return _damages[ToInt(evaluation)]; }
  /// Early and late are judged alike.
  Evaluation GetEvaluation(float gap) const;
  /// Further from its time than this, a note breaks the combo.
  float BadTime() const { return _evaluationTimes[ToInt(Evaluation::Good)]; }
  /// Further from its time than this, a note cannot be hit.
  float MissTime() const { return _evaluationTimes[ToInt(Evaluation::Bad)]; }
  /// A broken slide can be picked up again this much later.
  float SlideRecoveryTime() const { return _slideRecoveryTime; }
  /// Whether the timing of such notes goes into the results' graph.
  bool IsGapTargetType(NoteType type) const { return _gapTargetTypes.Contains(type); }
  /// How long before the fever its gauge closes.
  float FeverMargin() const { return _feverMargin; }
  /// The fever's share of the live.
  float FeverLengthRate() const { return _feverLengthRate; }
  float PartialFullComboDelayTime() const { return _partialFullComboDelayTime; }

  // These three go by `Option::ScratchParameterIndex`.
  /// The least squared speed of a flick, in inches and seconds.
  Array<float> ScratchThresholds;
  /// Inches within which two flicks are one.
  Array<float> ScratchDistanceThresholds;
  /// Degrees within which two movements go the same way.
  Array<float> ScratchAngles;
  /// Seconds after which a finger's flick is a new one in any case.
  float ScratchInterval = 0;
  /// The least speed of a slider flick, in lanes a second.
  float SFlickThreshold = 0;

 private:
  Array<Lane> _lanes;
  Array<int> _damages;
  Array<float> _evaluationTimes;
  float _slideRecoveryTime = 0;
  Array<NoteType> _gapTargetTypes;
  float _feverMargin = 0;
  float _feverLengthRate = 0;
  float _partialFullComboDelayTime = 0;
};

}  // namespace Game
