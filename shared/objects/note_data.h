#pragma once

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// Scratches and stops are played on the discs, slides on the slider and the rest on the lanes.
ENUM(NoteType, int, Tap1, Tap2, ScratchLeft, ScratchRight, StopStart, StopEnd, LongStart, LongMiddle, LongEnd, Slide);

/// The three controls on which notes are played.
ENUM(NoteGroup, int, Tap = 1, Disc = 2, Slider = 4, All = 7);
ENUM_FLAGS(NoteGroup);

/// One note of a chart.
struct NoteData : RefCounted {
  int LaneId = 0;  // From the left; lane 3 is the centre.
  NoteType Type{};
  float Time = 0;      // Seconds.
  int NextId = 0;      // Index of the next note of its chain; 0 or less for none.
  int Direction = 0;   // Lanes that a slider flick crosses, negative to the left; 0 for a held slide.
  int EffectType = 0;  // Audio effect while the chain is held; 0 or less for none.
  float EffectParameter = 0;
  RECORD(NoteData, LaneId, Type, Time, NextId, Direction, EffectType, EffectParameter);

  /// The note's position in the chart as it was read.
  int Id = 0;
  /// A preview note of the sound settings that is drawn blank.
  bool IsEmptyForLiveSESetting = false;

  /// The neighbours in a hold or a slide, which the chart owns.
  Ref<NoteData> Prev() const { return _prev.Lock(); }
  Ref<NoteData> Next() const { return _next.Lock(); }
  void SetNext(Ref<NoteData> next);

  bool IsLeftArea() const { return LaneId <= CenterLane; }
  bool IsRightArea() const { return LaneId >= CenterLane; }
  bool IsNormalSlide() const { return Type == NoteType::Slide && Direction == 0; }
  bool IsScratch() const { return Type == NoteType::ScratchLeft || Type == NoteType::ScratchRight; }
  /// Judged only as hit or missed.
  bool IsPerfectOrBadType() const { return IsScratch() || (Type == NoteType::Slide && Direction != 0); }
  NoteGroup GetGroup() const;

 private:
  static constexpr int CenterLane = 3;

  Weak<NoteData> _prev;
  Weak<NoteData> _next;
};

}  // namespace Shared
